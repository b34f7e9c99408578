#pragma once

#include "engine/render/effects/fill_ring.h"
#include "engine/ui/visuals/picture.h"
#include "game/core/prelude.h"
#include "game/player/pads/pad_charge.h"
#include "game/player/powerups/power_ups.h"
#include "game/services/ads/rewards_type.h"

namespace game {

struct FloorPowerUps;

/// A pad that grants a power-up once the child has stood on it for long enough.
class FloorPowerUp : public Component {
 public:
  static void Describe(Schema<FloorPowerUp>& schema);

  Ref<FillRing> FillerImage;
  float FillSpeed = 1;
  Ref<SceneObject> navigation;  ///< The off-screen arrow's target.
  Ref<Picture> picture;         ///< Of its kind.
  Ref<SceneObject> rewardObj;   ///< Marks a video pad.

  void Init(const FloorPowerUps& record);
  void EnableNavigation();
  void StartFiller();
  void StopFiller();
  void GrantPowerUp();
  void CheckRequiredPowerUp();
  void TurnOffPowerup() { Object().SetActive(false); }
  void Revive() { charge_.Reset(); }

  PowerReward RewardType() const { return rewardType_; }
  PowerUps PowerUpAssigned() const { return power_; }
  bool Granted() const { return grant_; }

 private:
  void OnEnable() override;
  void OnFrame(float dt) override;

  Routine Pulse();
  void UserReward(RewardsType reward);
  void HandOver(std::string_view how, bool isTimed);

  PadCharge charge_;
  PowerReward rewardType_ = PowerReward::Free;
  PowerUps power_ = PowerUps::None;
  bool isTimed_ = false;
  bool grant_ = false;
  RoutineHandle haptics_;
};

}  // namespace game
