#pragma once

#include "game/core/generic_singleton.h"

namespace game {

/// One stop of a reward road.
struct TR_Items {
  static void Describe(Schema<TR_Items>& schema);

  int RequiredTrophies = 0;  ///< Counted from the start of the road.
};

/// A reward road.
class TrophyRoadEconomy : public Asset {
 public:
  static void Describe(Schema<TrophyRoadEconomy>& schema);
  static const TrophyRoadEconomy& TrophyRoad();

  std::vector<TR_Items> items;
  std::vector<int> trophyGainPerLevel;
};

/// Answers questions about the trophy road.
class TRRewardManager : public GenericSingleton<TRRewardManager> {
 public:
  int GetTR_RewardCount() const;

  /// 0 for an index outside the road.
  int GetTR_RequiredTrophies(int index) const;

  /// `level` counts from 1 over all chapters.
  int GetTrophyCountForLevel(int level) const;
};

}  // namespace game
