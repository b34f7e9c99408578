#pragma once

#include "game/core/prelude.h"
#include "game/player/pads/pad_charge.h"
#include "game/progression/progression_types.h"

namespace engine {
class FillRing;
}

namespace game {

enum class RewardsType;

/// A pad that dresses the child in one item, for this level only.
class FloorCustomItem : public Component {
 public:
  static void Describe(Schema<FloorCustomItem>& schema);

  Ref<SceneObject> canvas;  ///< Shown while it fills.
  Ref<FillRing> FillerImage;
  float FillSpeed = 1;
  Ref<SceneObject> rewardObj;  ///< The mark of a video.

  void Init(CustomTypes customItem, int variationID, CustomizationReward reward);
  void StartFiller();
  void StopFiller();
  void Revive() { charge_.Reset(); }
  void TurnOffItem() { Object().SetActive(false); }
  bool Granted() const { return grant_; }

 private:
  void OnEnable() override;
  void OnFrame(float dt) override;

  Routine Throb();
  void GrantCustomItem();
  void UserReward(RewardsType reward);
  void Dress(std::string_view how);

  PadCharge charge_;
  CustomizationReward rewardType_{};
  CustomTypes customItem_{};
  int variationID_ = 0;
  bool grant_ = false;
  bool doHaptics_ = false;  ///< Each pulse of the haptics, however many were started, asks this first.
};

}  // namespace game
