/*
 * Holds what power-up pickers share: when the list shows, which kinds it offers, and how one is
 * started or the stock refilled. Level events call the virtual show and hide methods, and a
 * derived class decides what these look like. A chosen kind goes through Start; a finished video
 * comes back through UserReward, which hands over to the derived class's Refill.
 */
#include "game/ui/powerups/power_up_picker.h"

#include "game/level/levels_manager.h"
#include "game/player/powerups/catalogue/powerup_manager.h"
#include "game/player/powerups/power_up_controller.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/panel_support.h"

namespace game {

void PowerupData::Describe(Schema<PowerupData>& schema) {
  schema.RequiredFields<&PowerupData::powerupType, &PowerupData::icon>();
}

void PowerUpPicker::Describe(Schema<PowerUpPicker>& schema) {
  schema.Fields<&PowerUpPicker::powerups, &PowerUpPicker::controller>();
  schema.Operations<&PowerUpPicker::OnClickAdBtn>();
}

void PowerUpPicker::OnEnable() {
  using Bus = LevelsManager;
  // Binds one handler to several events; the fold makes a WhileEnabled call for each of them, in
  // the order given.
  const auto on = [this](auto handler, auto&... events) { (WhileEnabled(events, handler), ...); };
  on(&PowerUpPicker::EnablePowerupList, Bus::StartLevel, Bus::Revive);
  on(&PowerUpPicker::DisablePowerupList, Bus::PlayerThrowEvent, Bus::LevelFail, Bus::LevelCompleted,
     Bus::PlayerInteractedEnvStart);
  on(&PowerUpPicker::EnableAfterPause, Bus::NextTask, Bus::PlayerInteractedEnvEnd);
  on(&PowerUpPicker::UserReward, AdsManager::rewardUser);
}

int PowerUpPicker::Stock() { return PowerupManager::Instance().GetPowerUpCounter(); }

int PowerUpPicker::UnlockedCount() { return PowerupManager::Instance().GetUnlockedCount(); }

void PowerUpPicker::Report(const std::string& what) { ReportEvent("GamePlay:PowerUps:" + what); }

// Works on a copy and keeps its order: with Sprint, Hop and Roll listed and Hop locked, it returns
// Sprint and Roll.
std::vector<PowerupData> PowerUpPicker::Unlocked() const {
  std::vector<PowerupData> unlocked = powerups;
  std::erase_if(unlocked, [](const PowerupData& entry) {
    return PowerupManager::Instance().CheckIfUnlocked(entry.powerupType) != PowerupStatus::Unlocked;
  });
  return unlocked;
}

// StartPowerUp is given no kind, so the manager must know the selection first. The selection also
// stops EnableAfterPause from bringing the list back.
void PowerUpPicker::Start(PowerUps kind) {
  PowerupManager::Instance().SetCurrentPowerup(kind);
  DisablePowerupList();
  controller->StartPowerUp();
}

// Calls ShowIfOfUse, not EnablePowerupList, so the list returns without being built again.
void PowerUpPicker::EnableAfterPause() {
  if (PowerupManager::Instance().GetCurrentPowerup() == PowerUps::None) ShowIfOfUse();
}

void PowerUpPicker::OnClickAdBtn() {
  Report("PowerCounter:AdClicked");
  AdsManager::Instance().ShowRewardedAd(RewardsType::PowerUpCount, "PowerUpCount", {}, false);
}

// Rewards of other kinds arrive here too and must not refill the stock.
void PowerUpPicker::UserReward(RewardsType reward) {
  if (reward != RewardsType::PowerUpCount) return;
  Report("PowerCounter:RewardClaimed");
  Refill();
}

}  // namespace game
