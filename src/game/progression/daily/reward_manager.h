#pragma once

#include <string>
#include <vector>

#include "engine/base/lifetime/event.h"
#include "game/progression/daily/daily_claims.h"

namespace game {

/// A calendar over the same saved run as the menu's, which grants nothing itself.
class RewardManager {
 public:
  explicit RewardManager(std::vector<std::string> rewards);

  std::vector<std::string> rewards;
  int lastClaimedDay = 0;
  std::string lastClaimedDateKey = "LastClaimedDate";
  std::string lastClaimedDayKey = "LastClaimedDay";

  engine::Event<> OnRewardsReset;

  bool HasClaimedToday() const { return Claims().HasClaimedToday(); }

  /// False, saving nothing, when today is claimed already or the run has come to the end of the list.
  bool ClaimReward();
  void ResetRewards();
  int GetLastClaimedDay() const { return lastClaimedDay; }

 private:
  DailyClaims Claims() const { return {lastClaimedDateKey, lastClaimedDayKey}; }
};

}  // namespace game
