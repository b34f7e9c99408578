/*
 * Counts down to the end of a period, and at zero starts the next one and raises TimerUp. The
 * start date is saved in Userprefs for a day or a week, and held only in memory for a timer of
 * type None. OnStart makes sure there is a start date and sets the timer running, after which
 * OnFrame calls Check about once a second.
 */
#include "game/progression/quests/time_calculator.h"

#include "engine/base/text/time_text.h"
#include "game/progression/quests/quest_period.h"

namespace game {
namespace {

const Registered<TimeCalculator> registered;

// None would come out as daily here, so callers test for it first.
const QuestPeriod& PeriodOf(TimerType type) {
  return QuestPeriod::Of(type == TimerType::Week ? QuestType::WeeklyReward : QuestType::DailyReward);
}

}  // namespace

void TimeCalculator::Describe(Schema<TimeCalculator>& schema) {
  schema.RequiredFields<&TimeCalculator::type, &TimeCalculator::days, &TimeCalculator::TimeToDisplay>();
}

// Read afresh each time, since the quests start a period themselves when they find one over.
std::chrono::year_month_day TimeCalculator::StartDate() const {
  return type == TimerType::None ? unsavedStart_ : (Userprefs::Instance().*PeriodOf(type).GetStart)();
}

void TimeCalculator::StartToday() {
  unsavedStart_ = QuestPeriod::Today();
  if (type != TimerType::None) (Userprefs::Instance().*PeriodOf(type).SaveStart)(unsavedStart_);
}

void TimeCalculator::OnStart() {
  // Year 1 means that no start has been set, as in the default of unsavedStart_.
  if (StartDate().year() == std::chrono::year(1)) StartToday();
  StartTimer();
}

void TimeCalculator::OnFrame(float dt) {
  if (!isRunning_) return;
  timePassed_ += dt;
  if (timePassed_ < 1) return;
  // Dropping the fraction does no harm, since Check reads the clock and does not add up ticks.
  timePassed_ = 0;
  Check();
}

Routine TimeCalculator::OneTick() {
  co_await Seconds(1);
  Log::Info("Debug: TC: OneTick : {}", type);
  Check();
}

void TimeCalculator::Check() {
  // The period ends at a local midnight. With 1590 minutes left the label reads "1d 2h 30min".
  const auto left = std::chrono::local_days(StartDate()) + std::chrono::days(days) - Clock::LocalNow();
  const long minutes = std::chrono::floor<std::chrono::minutes>(left).count();
  // Tests the exact remainder, not the whole minutes, so the last minute shows "0h 0min" before
  // time is up.
  if (left.count() > 0) {
    const long wholeDays = minutes / (24 * 60);
    TimeToDisplay->text = (wholeDays > 0 ? fmt::format("{}d ", wholeDays) : "") +
                          fmt::format("{}h {}min", minutes / 60 % 24, minutes % 60);
    return;
  }
  Log::Info("Debug: TC: CalTimeLeft : TimeLeft: {}min", minutes);
  Log::Info("Debug: TC: ResetTimerDate : On Timer Up, type: {}", type);
  // Starts from today, not from the old end, so several missed periods raise TimerUp once.
  StartToday();
  if (type != TimerType::Week) {
    Log::Info("Debug: TC: ResetTimerDate : On Timer Up, startDate: {}", DateText(StartDate()));
    Log::Info("Debug: TC: ResetTimerDate : On Timer Up, DateTime.Now.Date: {}", DateText(QuestPeriod::Today()));
  }
  TimerUp.Raise(type);
}

}  // namespace game
