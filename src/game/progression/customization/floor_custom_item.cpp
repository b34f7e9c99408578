/*
 * Dresses the child from a floor pad once its ring has filled. Init chooses the item and its
 * terms, StartFiller and StopFiller turn the charge up or down, and OnFrame advances it and calls
 * GrantCustomItem when it is full. A free item goes straight to Dress, while a video item waits
 * for UserReward; both ways end by switching the pad off.
 */
#include "game/progression/customization/floor_custom_item.h"

#include "engine/device/device.h"
#include "engine/render/effects/fill_ring.h"
#include "game/core/saved/userprefs.h"
#include "game/level/levels_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ga_manager.h"

namespace game {

const Registered<FloorCustomItem> registered;

void FloorCustomItem::Describe(Schema<FloorCustomItem>& schema) {
  using Self = FloorCustomItem;
  schema.Fields<&Self::canvas, &Self::FillerImage, &Self::FillSpeed, &Self::rewardObj>();
}

void FloorCustomItem::OnEnable() {
  WhileEnabled(LevelsManager::LevelFail, &FloorCustomItem::TurnOffItem);
  WhileEnabled(LevelsManager::TargetReached, &FloorCustomItem::TurnOffItem);
  WhileEnabled(AdsManager::rewardUser, &FloorCustomItem::UserReward);
}

void FloorCustomItem::Init(CustomTypes customItem, int variationID, CustomizationReward reward) {
  customItem_ = customItem;
  variationID_ = variationID;
  rewardType_ = reward;
  Instantiate(fmt::format("FloorCustomItems/{}/{}", customItem, variationID), Object());
  rewardObj->SetActive(reward == CustomizationReward::Video);
  Revive();
}

void FloorCustomItem::StartFiller() {
  // A completed charge cannot be started again until Revive resets it, which keeps a full pad from
  // granting twice.
  if (charge_.IsCompleted()) return;
  charge_.Fill();
  canvas->SetActive(true);
  doHaptics_ = true;
  StartRoutine(Throb());
}

void FloorCustomItem::StopFiller() {
  doHaptics_ = false;
  canvas->SetActive(false);
  // A partial charge drains whenever filling stops. A completed one drains only after the grant
  // has begun.
  if (grant_ || !charge_.IsCompleted()) charge_.Drain();
}

Routine FloorCustomItem::Throb() {
  // StopFiller and GrantCustomItem end the loop by clearing the flag, so it stops at its next
  // check, up to 0.2 seconds later.
  while (doHaptics_) {
    Device::Vibrate(Haptic::Soft);
    co_await Seconds(0.2f);
  }
}

void FloorCustomItem::OnFrame(float dt) {
  const bool isFull = charge_.Advance(dt * FillSpeed);
  FillerImage->SetFillAmount(charge_.Amount());
  if (isFull) GrantCustomItem();
}

void FloorCustomItem::GrantCustomItem() {
  doHaptics_ = false;
  // Set before the ad is requested, because UserReward uses it to tell this pad from others that
  // hear the same Customization reward.
  grant_ = true;
  if (rewardType_ == CustomizationReward::Free) return Dress("FreeUnlock");
  AdsManager::Instance().ShowRewardedAd(RewardsType::Customization, "Customization", nullptr, false);
}

void FloorCustomItem::UserReward(RewardsType reward) {
  if (reward == RewardsType::Customization && grant_) Dress("RewardUnlock");
}

void FloorCustomItem::Dress(std::string_view how) {
  const int level = Userprefs::Instance().levelPrefs.unlockedLevel;
  GAManager::Instance().NewDesignEvent(fmt::format("FloorSkins:{}:Level{}:{}", customItem_, level, how));
  LevelsManager::Instance().ApplyFloorCustomization(customItem_, variationID_);
  TurnOffItem();
}

}  // namespace game
