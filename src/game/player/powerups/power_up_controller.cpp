/*
 * Runs power-ups in two ways. One from the stock costs a use and goes through an active time and a
 * cool-down, each a coroutine that drains a picture; a free one has no timers. Both are started by
 * Run, which announces and activates them. activePowers_ holds what is running, while
 * powerUpIndex_ and the flags describe only the run from the stock, which lasts until its
 * cool-down is over. Level events pause, resume and end all this.
 */
#include "game/player/powerups/power_up_controller.h"

#include <algorithm>

#include "game/core/saved/userprefs.h"
#include "game/level/levels_manager.h"
#include "game/player/movement/k_third_person_controller.h"
#include "game/player/powerups/catalogue/powerup_manager.h"
#include "game/player/powerups/power_up.h"
#include "game/progression/customization/character_customization.h"
#include "game/progression/quests/quests_manager.h"
#include "game/ui/panel_support.h"
#include "game/ui/pointers/off_screen_indicator.h"
#include "game/ui/powerups/power_up_scroll_view.h"

namespace game {
namespace {

const Registered<PowerUpController> registered;

PowerUps Selected() { return PowerupManager::Instance().GetCurrentPowerup(); }

int Stock() { return PowerupManager::Instance().GetPowerUpCounter(); }

}  // namespace

void PowerUpController::Describe(Schema<PowerUpController>& schema) {
  using Self = PowerUpController;
  schema.RequiredFields<&Self::powerUPScrollView, &Self::powerUps, &Self::powerUpBtn, &Self::btnIcon,
                        &Self::powerUpCounter, &Self::timerFiller, &Self::timerObject, &Self::coolDownFiller,
                        &Self::customize, &Self::offScreenIndicator>();
}

void PowerUpController::OnEnable() {
  using Bus = LevelsManager;
  using Self = PowerUpController;
  const auto on = [this](Event<>& event, auto... handlers) { (WhileEnabled(event, handlers), ...); };
  on(Bus::NextTask, &Self::EnableButton, &Self::ContinuePowerUp);
  on(Bus::PlayerThrowEvent, &Self::PausePower, &Self::DisableButton);
  on(Bus::LevelFail, &Self::FinishPower, &Self::OnFailure);
  on(Bus::LevelCompleted, &Self::FinishPower);
  on(Bus::HulkIntroEnd, &Self::StartTimerAfterHulkCut);
  on(Bus::PlayerInteractedEnvStart, &Self::DisableButton, &Self::PausePower);
  on(Bus::PlayerInteractedEnvEnd, &Self::EnableButton, &Self::ContinuePowerUp);
  on(Bus::CraftCutSceneStart, &Self::DisableButton, &Self::PausePower);
  on(Bus::CraftCutSceneEnd, &Self::EnableButton, &Self::ContinuePowerUp);
  on(Bus::PowerupSelected, &Self::EnableButton);
  on(Bus::StartLevel, &Self::SetObjectivePowerup);
}

// Starting.

void PowerUpController::StartPowerUp() {
  if (Selected() == PowerUps::None || Stock() <= 0) return;
  const int index = static_cast<int>(Selected());
  // Has to come before showBtn_ is set, since ending an earlier run from the stock clears that
  // flag and hides the button.
  MakeRoom();
  btnIcon->sprite = powerUps.at(index)->icon;
  btnIcon->SetNativeSize();
  showBtn_ = true;
  EnableButton();
  SetPowerUp(index);
}

// Makes no room itself; StartPowerUp has done so before. The index is the kind's value in
// PowerUps, so Hulk, 7, is the eighth entry of powerUps, and None, -1, only hides the button.
void PowerUpController::SetPowerUp(int powerIndex) {
  if (powerIndex < 0 || Stock() <= 0) return DisableButton();
  PowerUp& powerUp = *powerUps.at(powerIndex);
  powerUPScrollView->DisablePowerupList();
  Run(powerUp);
  powerUpIndex_ = powerIndex;
  isAnyActive_ = true;
  UpdateCounter(Stock() - 1);

  // An Instant power-up has no active time to sit out. It stays in activePowers_ beyond its
  // cool-down, until MakeRoom or FinishPower ends it.
  if (powerUp.executeType == PowerUpExecution::Instant) {
    coolDown_ = StartRoutine(PowerUpCoolDown(0, powerUp.coolDownTime));
  } else if (powerUp.power == PowerUps::Hulk) {
    // The active time must not drain during the cut-scene, so the timers wait for
    // StartTimerAfterHulkCut.
    awaitsHulkIntro_ = true;
    return;
  } else {
    StartTimers(powerUp.activationTime);
  }
  PowerUpIsActivated.Raise();
}

void PowerUpController::SetObjectivePowerup() {
  if (Selected() != PowerUps::None) SetFloorPowerUp(static_cast<int>(Selected()));
}

void PowerUpController::SetFloorPowerUp(int powerIndex) {
  MakeRoom();
  Run(*powerUps.at(powerIndex));
  PowerUpIsActivated.Raise();
}

void PowerUpController::MakeRoom() {
  // Also true during a cool-down, when the power itself has already ended; its second Deactivate
  // then does nothing.
  if (isAnyActive_) OnOverrideButtonPowerup();
  // The list is emptied before the first Deactivate, so whatever that call sets off finds nothing
  // active and cannot change the list being walked.
  for (const Ref<PowerUp>& active : std::exchange(activePowers_, {})) active->Deactivate();
}

void PowerUpController::Run(PowerUp& powerUp) {
  Log::Info("{}", powerUp.Object().name);
  PowerUpIsStarting.Raise();
  activePowers_.emplace_back(powerUp);
  powerUp.Activate();
  QuestsManager::QuestActionDone.Raise(QuestsType::UsePowerup);
  ReportLevelEvent("PowerUps", EnumName(powerUp.power) + ":Activated");
}

// The timers.

void PowerUpController::StartTimerAfterHulkCut() {
  // Only a Hulk from the stock sets the flag, so a free one gets no timers when its intro ends.
  if (std::exchange(awaitsHulkIntro_, false)) StartTimers(powerUps[powerUpIndex_]->activationTime);
}

void PowerUpController::StartTimers(float activeTime) {
  StopTimers();
  timer_ = StartRoutine(PowerUptimer(activeTime));
  // Runs beside the timer and first waits out the active time: with 10 seconds active and 5 of
  // cool-down, the power ends at about 10 and the list opens again at about 15.
  coolDown_ = StartRoutine(PowerUpCoolDown(activeTime, powerUps[powerUpIndex_]->coolDownTime));
}

void PowerUpController::StopTimers() {
  timer_.Stop();
  coolDown_.Stop();
}

Routine PowerUpController::PowerUptimer(float duration) {
  Show(timerObject);
  isTimerRunning_ = true;
  co_await Drain(timerFiller, duration);
  isTimerRunning_ = false;
  Hide(timerObject);
  FinishButtonPowerUp();
}

Routine PowerUpController::PowerUpCoolDown(float activeWait, float coolDownTime) {
  co_await Seconds(activeWait);
  isCoolDownRunning_ = true;
  Show(coolDownFiller);
  co_await Drain(coolDownFiller, coolDownTime);
  isCoolDownRunning_ = isAnyActive_ = false;
  DisableButton();
  PowerupManager::Instance().SetCurrentPowerup(PowerUps::None);
  powerUPScrollView->EnablePowerupList();
}

// The time left is taken before the frame's step, so a pause in the last frame still leaves some to resume from: a
// run paused with nothing left would never end.
Routine PowerUpController::Drain(Ref<Picture> filler, float duration) {
  // With 0.5 of 2 seconds gone, the filler shows 0.75 and 1.5 seconds remain. A duration of zero
  // skips the loop and finishes at once.
  for (float elapsed = 0; elapsed < duration; elapsed += Clock::Delta()) {
    filler->SetFillAmount(1 - elapsed / duration);
    remainingTime_ = duration - elapsed;
    co_await NextFrame();
  }
  remainingTime_ = 0;
  filler->SetFillAmount(0);
}

// Leaves the flags and remainingTime_ as they are, because ContinuePowerUp reads from them which
// phase to resume and for how long.
void PowerUpController::PausePower() {
  for (const Ref<PowerUp>& active : activePowers_) active->Pause();
  StopTimers();
}

void PowerUpController::ContinuePowerUp() {
  if (!isAnyActive_ || remainingTime_ <= 0) return;
  if (isTimerRunning_) {
    // Paused after 4 of 10 seconds, the power goes on for 6, and its whole cool-down follows.
    StartTimers(remainingTime_);
  } else if (isCoolDownRunning_) {
    StopTimers();
    coolDown_ = StartRoutine(PowerUpCoolDown(0, remainingTime_));
  }
}

void PowerUpController::PauseHidePower() {
  for (const Ref<PowerUp>& active : activePowers_) {
    if (IsDisguise(active->power)) active->Pause();
  }
}

// Ending.

void PowerUpController::CancelStockRun() {
  StopTimers();
  isAnyActive_ = awaitsHulkIntro_ = isTimerRunning_ = isCoolDownRunning_ = false;
  remainingTime_ = 0;
  Hide(timerObject);
  DisableButton();
}

void PowerUpController::OnOverrideButtonPowerup() {
  // The timers go first, or the old one could still run out and end the power-up that takes over.
  CancelStockRun();
  FinishButtonPowerUp();
}

void PowerUpController::FinishButtonPowerUp() {
  showBtn_ = false;
  powerUps[powerUpIndex_]->Deactivate();
  std::erase(activePowers_, powerUps[powerUpIndex_]);
  // While another power-up runs, the costume and PowerUpIsFinished have to wait for it.
  if (!activePowers_.empty()) return;
  customize->ApplyCustomizationOnStart();
  PowerUpIsFinished.Raise();
}

void PowerUpController::FinishPower() {
  showBtn_ = false;
  for (const Ref<PowerUp>& active : std::exchange(activePowers_, {})) {
    active->Deactivate();
    // The last one ended is kept for CheckPowerBeforeFail, which is asked when activePowers_ is
    // already empty.
    activePowerBeforeFailure_ = active;
  }
  PowerupManager::Instance().SetCurrentPowerup(PowerUps::None);
  PowerUpIsFinished.Raise();
  customize->ApplyCustomizationOnStart();
}

// The button.

void PowerUpController::EnableButton() {
  // Level events call this whether or not there is a button to show, and the flag decides.
  // DisableButton leaves it set, so a button hidden for a while can return.
  if (!showBtn_) return;
  if (Selected() == PowerUps::None) return DisableButton();
  Show(powerUpBtn);
  powerUpCounter->text = std::to_string(Stock());
  offScreenIndicator->UpdateScreenBoundOffset();
}

void PowerUpController::DisableButton() {
  Hide(powerUpBtn, coolDownFiller);
  offScreenIndicator->ResetScreenBoundOffset();
}

void PowerUpController::UpdateCounter(int count) {
  Userprefs::Instance().CurPowerUpUseCounter = count;
  powerUpCounter->text = std::to_string(count);
}

// Questions.

bool PowerUpController::CheckActivePowerUp(PowerUps power, bool ignoreMagnitude) const {
  if (std::ranges::none_of(activePowers_, [&](const Ref<PowerUp>& active) { return active->power == power; }))
    return false;
  // Roll is the one kind for which being active is not enough: with an inputMagnitude of 0.2 the
  // answer is false, unless the caller ignores it.
  return power != PowerUps::Roll || ignoreMagnitude ||
         kThirdPersonController::Instance()->inputMagnitude >= PowerUp::kRollingInput;
}

PowerUps PowerUpController::CheckPowerBeforeFail() const {
  return activePowerBeforeFailure_ ? activePowerBeforeFailure_->power : PowerUps::None;
}

}  // namespace game
