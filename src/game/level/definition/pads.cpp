/*
 * Lays the reward pads of a level and keeps the power-up pads in step with the task. SetPowerUps
 * creates a pad for each record that passes DeservesPad and remembers it in activeFloorPowers,
 * which the later queries and the revive go through. A required power-up holds back the current
 * task's item until CheckRequiredPowerUp is called with that power.
 */
#include <algorithm>

#include "game/core/saved/userprefs.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"
#include "game/player/pads/floor_power_up.h"
#include "game/player/powerups/catalogue/powerup_manager.h"
#include "game/progression/customization/floor_custom_item.h"

namespace game {
namespace {

/// A pad offers only what the player does not have anyway. The two disguises are always on offer.
bool DeservesPad(PowerUps power) {
  const PowerupManager& catalogue = PowerupManager::Instance();
  // The current power-up is ruled out first, so even a disguise gets no pad while it is the chosen
  // one.
  return power != catalogue.GetCurrentPowerup() &&
         (IsDisguise(power) || catalogue.CheckIfUnlocked(power) != PowerupStatus::Unlocked);
}

}  // namespace

void LevelController::SetPowerUps() {
  activeFloorPowers.clear();
  for (const FloorPowerUps& record : rewardPowerUps) {
    // Skipping comes before the item is hidden below; otherwise a required power-up without a pad
    // would leave the item out of reach.
    if (!DeservesPad(record.powerUp)) continue;
    const auto pad = Instantiate("PowerUp/FloorPowerUp", record.spawnPosition->Position(), {}, Object())
                         ->GetComponent<FloorPowerUp>();
    pad->Init(record);
    activeFloorPowers.push_back(pad);
    if (record.isRequired) {
      pad->EnableNavigation();
      CurTaskObj().collectObject->SetActive(false);
    }
  }
}

bool LevelController::CheckRequiredPowerUp() const {
  // This asks the records, not the pads, so it is true even where the required pad was skipped.
  return std::ranges::any_of(rewardPowerUps, &FloorPowerUps::isRequired);
}

void LevelController::CheckRequiredPowerUp(PowerUps power) {
  for (const FloorPowerUps& record : rewardPowerUps) {
    if (record.powerUp != power || !record.isRequired) continue;
    CurTaskObj().collectObject->SetActive(true);
    SetActiveIfSet(record.tutorialObj, true);
  }
}

void LevelController::ReviveFloorPowerUp() {
  LevelsManager& hub = LevelsManager::Instance();
  for (const Ref<FloorPowerUp>& pad : activeFloorPowers) {
    if (!pad->Granted()) {
      pad->Revive();
      pad->Object().SetActive(true);
    } else if (pad->RewardType() == PowerReward::Video && pad->PowerUpAssigned() == hub.CheckActivePowerBeforeFail()) {
      hub.SetPowerUp(static_cast<int>(pad->PowerUpAssigned()));
    }
  }
}

bool LevelController::CheckActiveFloorPowers() const {
  return std::ranges::any_of(activeFloorPowers, [](const Ref<FloorPowerUp>& pad) { return pad->Granted(); });
}

void LevelController::SetCustomItems() {
  for (const FloorCustomItems& record : rewardItems) {
    if (Userprefs::Instance().GetCustomBought(record.itemType, record.variationID)) break;
    const Ref<SceneObject> pad = Instantiate("FloorCustomItems/CustomItem", record.spawnPos->Position(), {}, Object());
    pad->GetComponent<FloorCustomItem>()->Init(record.itemType, record.variationID, record.rewardType);
  }
}

}  // namespace game
