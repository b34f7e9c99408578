#include "game/progression/rewards/tr_reward_manager.h"

namespace game {
namespace {

const Registered<TrophyRoadEconomy, TRRewardManager> registered;

}  // namespace

void TR_Items::Describe(Schema<TR_Items>& schema) { schema.RequiredFields<&TR_Items::RequiredTrophies>(); }

void TrophyRoadEconomy::Describe(Schema<TrophyRoadEconomy>& schema) {
  schema.Fields<&TrophyRoadEconomy::items, &TrophyRoadEconomy::trophyGainPerLevel>();
}

const TrophyRoadEconomy& TrophyRoadEconomy::TrophyRoad() {
  return *Content::Load<TrophyRoadEconomy>("Trophy Road Economy");
}

int TRRewardManager::GetTR_RewardCount() const { return std::ssize(TrophyRoadEconomy::TrophyRoad().items); }

int TRRewardManager::GetTR_RequiredTrophies(int index) const {
  if (index < 0 || index >= GetTR_RewardCount()) return 0;
  return TrophyRoadEconomy::TrophyRoad().items[index].RequiredTrophies;
}

int TRRewardManager::GetTrophyCountForLevel(int level) const {
  const std::vector<int>& gains = TrophyRoadEconomy::TrophyRoad().trophyGainPerLevel;
  return level >= 1 && level <= std::ssize(gains) ? gains[level - 1] : 0;
}

}  // namespace game
