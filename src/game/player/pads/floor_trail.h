#pragma once

#include "engine/render/effects/fill_ring.h"
#include "game/player/pads/pad_charge.h"
#include "game/player/pads/trail_manager.h"
#include "game/services/ads/rewards_type.h"

namespace game {

/// A pad that offers a trail for a video once it is charged.
class FloorTrail : public Component {
 public:
  static void Describe(Schema<FloorTrail>& schema);

  Ref<FillRing> FillerImage;
  float FillSpeed = 1;
  TrailTypes trailType = TrailTypes::Star;

  void Init(TrailTypes type) { trailType = type; }
  void StartFiller() { charge_.Fill(); }
  void StopFiller() { charge_.Drain(); }

 private:
  void OnEnable() override;
  void OnFrame(float dt) override;

  void GrantTrail();
  void UserReward(RewardsType reward);

  PadCharge charge_;
};

}  // namespace game
