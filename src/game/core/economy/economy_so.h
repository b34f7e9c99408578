#pragma once

#include "game/core/prelude.h"

namespace game {

/// The curves of the economy: experience for each player level, and trophies and coins for each level won.
class EconomySO : public Asset {
 public:
  static void Describe(Schema<EconomySO>& schema);
  static const EconomySO& Economy();

  int MinXP = 1;
  int MaxXP = 10;
  float ExpValue = 0.7f;
  int TotalPlayerLevels = 15;
  int coinsPerXp = 50;

  int minCoins = 100;
  int maxCoins = 1000;
  float coinsGainExponentialValue = 1.5f;
  int minTrophies = 5;
  int maxTrophies = 20;
  float trophiesGainedExponentialValue = 0.5f;
  int TotalLevels = 50;

  // One entry for each level. A list that content leaves out is worked out from the curves.
  std::vector<int> CoinsGained;
  std::vector<float> xFactorList;
  std::vector<float> percentageChange;
  std::vector<int> CoinsRecalculated;

  int GetTotalXPRequiredForLevel(int levelNo) const;
  int GetTrophiesRequiredForLevel(int level) const;
  int GetCoinsRequiredPerXP() const { return coinsPerXp; }
  int GetTotalLevels() const { return TotalLevels; }

  /// What a level pays, by its number over all chapters. One past the end of the list pays the last entry.
  int GetCoinsRecalculatedForLevel(int level) const;

  int CoinsGainedOnLevelCompletion(int level) const;
  static float XFactorVal(int level);
  float percentageChangePerLevel(int level) const;

  // Each appends to its list, and needs the lists before it.
  void InitCoinsGainedArray();
  void InitXFactorList();
  void InitPercentageChangeArray();
  void InitCoinsRecalculatedArray();

 private:
  void FillLists(const Node& node);
};

}  // namespace game
