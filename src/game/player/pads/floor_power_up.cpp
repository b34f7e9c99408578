#include "game/player/pads/floor_power_up.h"

#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/pointers/target.h"

namespace game {

const Registered<FloorPowerUp> registered;

void FloorPowerUp::Describe(Schema<FloorPowerUp>& schema) {
  schema.RequiredFields<&FloorPowerUp::FillerImage, &FloorPowerUp::navigation>();
  schema.Fields<&FloorPowerUp::FillSpeed>();
}

void FloorPowerUp::Init(const FloorPowerUps& record) {
  rewardType_ = record.rewardType;
  power_ = record.powerUp;
  charge_.Reset();
}

void FloorPowerUp::EnableNavigation() {
  const bool isDisguise = power_ == PowerUps::Plunger || power_ == PowerUps::Box;
  navigation->GetComponent<Target>()->titleText = isDisguise ? "Invisibility" : EnumName(power_);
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

void FloorPowerUp::GrantPowerUp() {
  grant_ = true;
  if (rewardType_ == PowerReward::Free) return HandOver();
  AdsManager::Instance().ShowRewardedAd(RewardsType::PowerUpReward, "PowerUpReward", {}, false);
}

void FloorPowerUp::UserReward(RewardsType reward) {
  if (reward == RewardsType::PowerUpReward && grant_) HandOver();
}

void FloorPowerUp::HandOver() {
  LevelsManager& hub = LevelsManager::Instance();
  hub.SetPowerUp(static_cast<int>(power_));
  hub.curLevel->CheckRequiredPowerUp(power_);
  TurnOffPowerup();
  LevelsManager::NotifySubscribers(GameStates::PowerUpActivate);
}

}  // namespace game
