/*
 * Runs a floor pad that fills up and then gives the player a power-up, either at once or after a
 * rewarded ad. StartFiller and StopFiller steer the charge, OnFrame advances it and shows it, and
 * a completed charge leads to GrantPowerUp. Both ways of granting end in HandOver, which passes
 * the power on and switches the pad off. Init has to supply the record first.
 */
#include "game/player/pads/floor_power_up.h"

#include "engine/device/device.h"
#include "game/core/saved/userprefs.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"
#include "game/player/powerups/catalogue/powerup_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/panel_support.h"
#include "game/ui/pointers/target.h"

namespace game {

const Registered<FloorPowerUp> registered;

void FloorPowerUp::Describe(Schema<FloorPowerUp>& schema) {
  schema.RequiredFields<&FloorPowerUp::FillerImage, &FloorPowerUp::navigation>();
  schema.Fields<&FloorPowerUp::FillSpeed, &FloorPowerUp::picture, &FloorPowerUp::rewardObj>();
}

void FloorPowerUp::Init(const FloorPowerUps& record) {
  rewardType_ = record.rewardType;
  power_ = record.powerUp;
  isTimed_ = record.isTimed;
  // The icon and the prefab below are both found by the enum's name, so renaming a power means
  // renaming its assets.
  picture->sprite = Sprite::Named("PowerUpIcons/" + EnumName(power_));
  Instantiate("PowerUp/" + EnumName(power_), Object());
  rewardObj->SetActive(rewardType_ == PowerReward::Video);
  charge_.Reset();
}

void FloorPowerUp::EnableNavigation() {
  Target& pointer = *navigation->GetComponent<Target>();
  // Disguises share one title, so the pointer does not tell which of them is waiting.
  pointer.titleText = IsDisguise(power_) ? "Invisibility" : EnumName(power_);
  pointer.icon = picture->sprite;
  navigation->SetActive(true);
}

void FloorPowerUp::OnEnable() {
  WhileEnabled(AdsManager::rewardUser, &FloorPowerUp::UserReward);
  WhileEnabled(LevelsManager::LevelFail, &FloorPowerUp::TurnOffPowerup);
  WhileEnabled(LevelsManager::TargetReached, &FloorPowerUp::TurnOffPowerup);
}

void FloorPowerUp::OnFrame(float dt) {
  if (charge_.Advance(dt * FillSpeed)) GrantPowerUp();
  FillerImage->SetFillAmount(charge_.Amount());
}

void FloorPowerUp::StartFiller() {
  charge_.Fill();
  // The check for a running routine keeps repeated calls from stacking pulses, and a full charge
  // starts none.
  if (!charge_.IsCompleted() && !haptics_.IsRunning()) haptics_ = StartRoutine(Pulse());
}

void FloorPowerUp::StopFiller() {
  haptics_.Stop();
  charge_.Drain();
}

Routine FloorPowerUp::Pulse() {
  // Has no end of its own; StopFiller or GrantPowerUp stops it.
  for (;;) {
    Device::Vibrate(Haptic::Soft);
    co_await Seconds(0.2f);
  }
}

void FloorPowerUp::GrantPowerUp() {
  haptics_.Stop();
  // The reward event reaches each enabled pad, and this flag marks the one that asked for the ad.
  grant_ = true;
  if (rewardType_ == PowerReward::Free) return HandOver("FreeUnlock", isTimed_);
  AdsManager::Instance().ShowRewardedAd(RewardsType::PowerUpReward, "PowerUpReward", {}, false);
}

void FloorPowerUp::UserReward(RewardsType reward) {
  if (reward == RewardsType::PowerUpReward && grant_) HandOver("RewardUnlock", false);
}

void FloorPowerUp::HandOver(std::string_view how, bool isTimed) {
  Userprefs& prefs = Userprefs::Instance();
  ReportEvent(fmt::format("PowerUps:{}:Level{}:{}", power_, prefs.levelPrefs.unlockedLevel.Get(), how));
  if (isTimed) {
    // Makes sure there is at least one use: 0 becomes 1, while 3 stays 3.
    if (prefs.CurPowerUpUseCounter <= 0) prefs.CurPowerUpUseCounter = prefs.CurPowerUpUseCounter + 1;
    PowerupManager::Instance().SetCurrentPowerup(power_);
    LevelsManager::Instance().SetTimedPowerUp();
  } else {
    LevelsManager::Instance().SetPowerUp(static_cast<int>(power_));
  }
  CheckRequiredPowerUp();
  TurnOffPowerup();
  // Comes last, so that subscribers find the power already set.
  LevelsManager::NotifySubscribers(GameStates::PowerUpActivate);
}

void FloorPowerUp::CheckRequiredPowerUp() { LevelsManager::Instance().curLevel->CheckRequiredPowerUp(power_); }

}  // namespace game
