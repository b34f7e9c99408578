#pragma once

#include "game/progression/quests/quests_manager.h"
#include "game/ui/widgets.h"

namespace game {

/// Shows how long the day or the week has left, and starts the next one.
class TimeCalculator : public Component {
 public:
  static void Describe(Schema<TimeCalculator>& schema);

  static inline RunEvent<TimerType> TimerUp;

  TimerType type = TimerType::None;
  int days = 1;
  Ref<Label> TimeToDisplay;

  void StartTimer() { isRunning_ = true; }
  Routine OneTick();

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
  std::chrono::year_month_day StartDate() const;
  void StartToday();
  void Check();

  std::chrono::year_month_day unsavedStart_ = std::chrono::year(1) / 1 / 1;
  float timePassed_ = 0;
  bool isRunning_ = false;
};

}  // namespace game
