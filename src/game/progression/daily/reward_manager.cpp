/*
 * Walks the saved run one claim a day and starts it over on construction once every reward has
 * been claimed.
 */
#include "game/progression/daily/reward_manager.h"

#include "engine/base/log.h"

namespace game {

RewardManager::RewardManager(std::vector<std::string> rewards) : rewards(std::move(rewards)) {
  lastClaimedDay = Claims().LastClaimedDay();
  engine::Log::Info("reward day is {}", lastClaimedDay);
  // With 7 rewards and 7 days claimed, 7 < 8 resets the run. The member is named through this
  // because the parameter has been moved from.
  if (std::ssize(this->rewards) < lastClaimedDay + 1) ResetRewards();
}

bool RewardManager::ClaimReward() {
  if (HasClaimedToday()) {
    engine::Log::Info("Reward already claimed for today");
    return false;
  }
  if (lastClaimedDay >= std::ssize(rewards)) return false;
  Claims().Record(lastClaimedDay + 1);
  ++lastClaimedDay;
  return true;
}

void RewardManager::ResetRewards() {
  Claims().Clear();
  lastClaimedDay = 0;
  OnRewardsReset.Raise();
}

}  // namespace game
