/*
 * Keeps lastClaimedDay in step with the run saved behind Claims() and draws the marks, button,
 * texts and panels from it. Creation loads the count, starts over after a missed day and ties the
 * button to ClaimReward; enabling then picks the panel to show and starts the countdown. A claim
 * is recorded first, then marked and paid, and the panel closes two seconds later.
 */
#include "game/progression/daily/daily_reward.h"

#include "engine/base/text/text.h"
#include "game/core/economy/economy_manager.h"
#include "game/ui/panel_support.h"

namespace game {
namespace {

const Registered<DailyReward> registered;

}  // namespace

void DailyReward::Describe(Schema<DailyReward>& schema) {
  using Self = DailyReward;
  schema.RequiredFields<&Self::rewards, &Self::RewardPanel, &Self::rewardText, &Self::rewardButton>();
  schema.Fields<&Self::rewardedObjects, &Self::CongratsPanel, &Self::ContinuePanel, &Self::remainingTimeText>();
  schema.Operations<&Self::EnableRewardPanel, &Self::HidePnaelAfterContinue, &Self::ClaimReward, &Self::ResetRewards>();
}

// At its creation rather than its start, since the button that first shows the panel writes the reward at once.
void DailyReward::OnCreate() {
  lastClaimedDay = Claims().LastClaimedDay();
  // The count must be loaded before this, because ResetRewards sets it back to 0. The next test
  // then sees a new run and leaves the button usable.
  if (Claims().MissedADay()) ResetRewards();
  if (lastClaimedDay > 0 && HasClaimedToday()) rewardButton->interactable = false;
  rewardButton->onClick.Add<&DailyReward::ClaimReward>(this);
  ShowMarks();
}

void DailyReward::OnEnable() {
  CheckIfRewardAvailable();
  StartRoutine(Countdown());
}

void DailyReward::EnableRewardPanel() {
  PlayEffectSound(SoundNames::UIClick);
  ReportEvent("MainMenu:DailyRewardBtnClicked");
  RewardPanel->SetActive(true);
  // The count doubles as the index of the next reward. With 7 rewards and 2 claimed, rewards[2] is
  // the third; at 7 there is no next one, and indexing would run past the end.
  const bool isFinished = lastClaimedDay >= static_cast<int>(rewards.size());
  rewardText->text = isFinished ? "All rewards have been claimed!" : rewards[lastClaimedDay];
}

void DailyReward::HidePnaelAfterContinue() { RewardPanel->SetActive(false); }

void DailyReward::ClaimReward() {
  if (HasClaimedToday()) return Log::Info("Reward already claimed for today");
  if (static_cast<int>(rewards.size()) < lastClaimedDay + 1) return Log::Info("All rewards have been claimed");

  // Taken before the count moves on, since the payment and the label below both need the reward of
  // the day being claimed.
  const std::string text = rewards[lastClaimedDay];
  Claims().Record(lastClaimedDay + 1);
  ++lastClaimedDay;
  rewardButton->interactable = false;
  ShowMarks();
  if (const std::optional<int> coins = ParseNumber<int>(text)) {
    EconomyManager::Instance().AddCoins(*coins);
  } else {
    Log::Error("Failed to parse reward amount: {}", text);
  }
  rewardText->text = text;
  CallLater<&DailyReward::HidePnaelAfterContinue>(2);
}

void DailyReward::ResetRewards() {
  Claims().Clear();
  lastClaimedDay = 0;
  rewardButton->interactable = true;
  for (const Ref<SceneObject>& mark : rewardedObjects) SetActiveIfSet(mark, false);
  Log::Info("Rewards have been reset");
}

void DailyReward::CheckIfRewardAvailable() {
  const bool isClaimed = HasClaimedToday();
  SetActiveIfSet(CongratsPanel, !isClaimed);
  SetActiveIfSet(ContinuePanel, isClaimed);
}

Routine DailyReward::Countdown() {
  while (true) {
    UpdateRemainingTime();
    co_await Seconds(1);
  }
}

void DailyReward::UpdateRemainingTime() {
  const LocalTime now = Clock::LocalNow();
  // Today's local midnight plus a day, so the coming one: at 18:55:57 it lies 05:04:03 ahead.
  nextResetTime = std::chrono::floor<std::chrono::days>(now) + std::chrono::days(1);
  remainingTime = HasClaimedToday() ? nextResetTime - now : nextResetTime - (now + std::chrono::seconds(1));
  if (remainingTimeText) remainingTimeText->text = FormatTimeSpan(remainingTime);
}

std::string DailyReward::FormatTimeSpan(std::chrono::milliseconds span) {
  const std::chrono::hh_mm_ss parts(span);
  // Whole days are dropped, so 25:01:02 prints as 01:01:02 and exactly 24 hours as 00:00:00.
  return fmt::format("{:02}:{:02}:{:02}", parts.hours().count() % 24, parts.minutes().count(), parts.seconds().count());
}

void DailyReward::ShowMarks() const {
  // With 3 days claimed, marks 0 to 2 are on and the rest are off.
  for (int day = 0; day < std::ssize(rewardedObjects); ++day)
    SetActiveIfSet(rewardedObjects[day], day < lastClaimedDay);
}

}  // namespace game
