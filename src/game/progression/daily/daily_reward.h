#pragma once

#include "game/progression/daily/daily_claims.h"
#include "game/ui/widgets.h"

namespace game {

/// The calendar of the main menu: a reward of coins for each day in a row, from the first again after a day missed.
class DailyReward : public Component {
 public:
  static void Describe(Schema<DailyReward>& schema);

  std::vector<std::string> rewards;  ///< Coins, one a day in order.
  Ref<SceneObject> RewardPanel;
  Ref<Label> rewardText;
  Ref<Button> rewardButton;
  std::vector<Ref<SceneObject>> rewardedObjects;  ///< The mark of each day claimed.
  Ref<SceneObject> CongratsPanel;                 ///< While today can still be claimed.
  Ref<SceneObject> ContinuePanel;                 ///< Once it has been.
  Ref<Label> remainingTimeText;

  int lastClaimedDay = 0;  ///< Days claimed in this run, which is also the index of the next reward.
  std::string lastClaimedDateKey = "LastClaimedDate";
  std::string lastClaimedDayKey = "LastClaimedDay";
  LocalTime nextResetTime{};
  std::chrono::milliseconds remainingTime{};

  void EnableRewardPanel();
  void HidePnaelAfterContinue();
  void ClaimReward();
  bool HasClaimedToday() const { return Claims().HasClaimedToday(); }
  void ResetRewards();
  void CheckIfRewardAvailable();
  void UpdateRemainingTime();

  /// "05:04:03", from the hours, minutes and seconds of the span.
  static std::string FormatTimeSpan(std::chrono::milliseconds span);

 private:
  void OnEnable() override;
  void OnCreate() override;
  DailyClaims Claims() const { return {lastClaimedDateKey, lastClaimedDayKey}; }
  void ShowMarks() const;
  Routine Countdown();
};

}  // namespace game
