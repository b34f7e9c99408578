#pragma once

#include <functional>

#include "game/core/prelude.h"

namespace engine {
class Label;
}

namespace game::OmraTeam::Minigames {

/// A countdown for a minigame's screen. It counts in whole seconds, while it is switched on and its condition holds.
class Timer : public Component {
 public:
  static void Describe(Schema<Timer>& schema);

  Ref<Label> _timerText;
  std::function<bool()> additionalParameters;  ///< Counting waits while this is false. Without one it counts.
  std::function<void()> OnTimeUp;
  bool _enableTimer = false;
  float _countdownTime = 0;  ///< Seconds left.
  float _tempTime = 0;       ///< Seconds gathered since the last tick.

  /// Shows `time` at once, but does not start counting.
  void Initialize(float time, std::function<void()> onTimeUp, std::function<bool()> condition);
  void StartCountdown() { _enableTimer = true; }
  float StopCountdown();
  void TogglePauseTimer() { _enableTimer = !_enableTimer; }
  void AddTime(float time);

  /// "1 : 5" for 65 seconds.
  static std::string Format(int seconds);

 private:
  void OnFrame(float dt) override;
  void Show(float seconds);
};

}  // namespace game::OmraTeam::Minigames
