#include "game/player/powerups/power_up_controller.h"

#include "game/core/userprefs.h"
#include "game/level/levels_manager.h"
#include "game/player/movement/k_third_person_controller.h"
#include "game/player/powerups/power_up.h"
#include "game/player/powerups/powerup_manager.h"
#include "game/progression/customization/character_customization.h"
#include "game/progression/quests/quests_manager.h"
#include "game/services/ga_manager.h"

namespace game {
namespace {

constexpr float kRollingInput = 0.3f;

const Registered<PowerUpController> registered;

}  // namespace

void PowerUpController::Describe(Schema<PowerUpController>& schema) { schema.Fields<&PowerUpController::powerUps>(); }

void PowerUpController::OnEnable() {
  using Self = PowerUpController;
  WhileEnabled(LevelsManager::PlayerThrowEvent, &Self::PausePower);
  WhileEnabled(LevelsManager::LevelFail, &Self::FinishPower);
  WhileEnabled(LevelsManager::LevelCompleted, &Self::FinishPower);
  WhileEnabled(LevelsManager::PlayerInteractedEnvStart, &Self::PausePower);
  WhileEnabled(LevelsManager::CraftCutSceneStart, &Self::PausePower);
  WhileEnabled(LevelsManager::StartLevel, &Self::SetObjectivePowerup);
}

void PowerUpController::StartPowerUp() {
  const int stock = Userprefs::Instance().CurPowerUpUseCounter;
  if (stock > 0 && Run(PowerupManager::Instance().GetCurrentPowerup()))
    Userprefs::Instance().CurPowerUpUseCounter = stock - 1;
}

void PowerUpController::SetObjectivePowerup() { Run(PowerupManager::Instance().GetCurrentPowerup()); }

void PowerUpController::SetFloorPowerUp(int powerIndex) { Run(static_cast<PowerUps>(powerIndex)); }

bool PowerUpController::Run(PowerUps kind) {
  const auto found = std::ranges::find(powerUps, kind, [](const Ref<PowerUp>& each) { return each->power; });
  if (found == powerUps.end()) return false;
  for (const Ref<PowerUp>& active : std::exchange(activePowers_, {*found})) active->Deactivate();
  (*found)->Activate();
  QuestsManager::QuestActionDone.Raise(QuestsType::UsePowerup);
  PowerUpIsActivated.Raise();
  GAManager::Instance().NewDesignEvent(fmt::format("GamePlay:PowerUps:Level{}:{}:Activated",
                                                   Userprefs::Instance().levelPrefs.unlockedLevel.Get(), kind));
  return true;
}

void PowerUpController::PausePower() {
  for (const Ref<PowerUp>& active : activePowers_) active->Pause();
}

void PowerUpController::FinishPower() {
  for (const Ref<PowerUp>& active : std::exchange(activePowers_, {})) {
    active->Deactivate();
    activePowerBeforeFailure_ = active;
  }
  PowerupManager::Instance().SetCurrentPowerup(PowerUps::None);
  PowerUpIsFinished.Raise();
  LevelsManager::Instance().playerCustomize->ApplyCustomizationOnStart();
}

bool PowerUpController::CheckActivePowerUp(PowerUps power, bool ignoreMagnitude) const {
  if (std::ranges::none_of(activePowers_, [&](const Ref<PowerUp>& active) { return active->power == power; }))
    return false;
  return power != PowerUps::Roll || ignoreMagnitude ||
         kThirdPersonController::Instance()->inputMagnitude >= kRollingInput;
}

PowerUps PowerUpController::CheckPowerBeforeFail() const {
  return activePowerBeforeFailure_ ? activePowerBeforeFailure_->power : PowerUps::None;
}

}  // namespace game
