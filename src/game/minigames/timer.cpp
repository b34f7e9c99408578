/*
 * Counts seconds down in steps, shows them on a label and calls back once the time has run out.
 * Initialize sets the time and the callbacks, and counting waits for StartCountdown, AddTime or
 * the toggle.
 */
#include "game/minigames/timer.h"

#include "engine/ui/visuals/label.h"

namespace game::OmraTeam::Minigames {
namespace {

const Registered<Timer> registered;

}  // namespace

void Timer::Describe(Schema<Timer>& schema) {
  using Self = Timer;
  schema.Fields<&Self::_timerText, &Self::_enableTimer, &Self::_countdownTime>();
  schema.Operations<&Self::StartCountdown, &Self::TogglePauseTimer>();
}

void Timer::Initialize(float time, std::function<void()> onTimeUp, std::function<bool()> condition) {
  _countdownTime = time;
  OnTimeUp = std::move(onTimeUp);
  additionalParameters = std::move(condition);
  Show(time);
}

float Timer::StopCountdown() {
  _enableTimer = false;
  return _countdownTime;
}

void Timer::AddTime(float time) {
  _countdownTime += time;
  _enableTimer = true;
}

std::string Timer::Format(int seconds) { return fmt::format("{0} : {1}", seconds / 60, seconds % 60); }

void Timer::OnFrame(float dt) {
  if (!_enableTimer || (additionalParameters && !additionalParameters())) return;
  _tempTime += dt;
  if (_tempTime <= 1) return;
  // Takes off all that was gathered, say 1.02 s, so the part over a second is not lost.
  _countdownTime -= _tempTime;
  _tempTime = 0;
  Show(_countdownTime);
  if (_countdownTime >= 0) return;
  // Switched off before the callback, so an AddTime made inside it can set the countdown going
  // again.
  _enableTimer = false;
  if (OnTimeUp) OnTimeUp();
}

void Timer::Show(float seconds) {
  // The cast drops the fraction: 59.98 shows as "0 : 59".
  if (_timerText) _timerText->text = Format(static_cast<int>(seconds));
}

}  // namespace game::OmraTeam::Minigames
