/*
 * Works out what levels cost and pay from a few curve settings. After the asset is read, FillLists
 * builds each list that content left empty: base coins, factors, percentages, then the raised
 * coins made from them. Winning a level is priced from that last list, while experience and
 * trophies are computed from their curves on each call.
 */
#include "game/core/economy/economy_so.h"

namespace game {
namespace {

const Registered<EconomySO> registered;

// Raises the fraction step / steps to the exponent, stretches it from low to high and rounds up.
// By the default trophy curve, level 25 of 50 gives 0.707 * 15 + 5 = 15.6, so 16. The last step
// gives high. The cast prevents integer division, which would make each earlier step 0.
int OnCurve(int step, int steps, float exponent, int low, int high) {
  return static_cast<int>(std::ceil(std::pow(static_cast<float>(step) / steps, exponent) * (high - low) + low));
}

/// Halves go to the even neighbour.
int RoundToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void EconomySO::Describe(Schema<EconomySO>& schema) {
  using Self = EconomySO;
  schema.Fields<&Self::MinXP, &Self::MaxXP, &Self::ExpValue, &Self::TotalPlayerLevels, &Self::coinsPerXp,
                &Self::minCoins, &Self::maxCoins, &Self::coinsGainExponentialValue, &Self::minTrophies,
                &Self::maxTrophies, &Self::trophiesGainedExponentialValue, &Self::TotalLevels, &Self::CoinsGained,
                &Self::xFactorList, &Self::percentageChange, &Self::CoinsRecalculated>();
  schema.AfterRead<&Self::FillLists>();
}

const EconomySO& EconomySO::Economy() { return *Content::Load<EconomySO>("EconomySO"); }

void EconomySO::FillLists(const Node& node) {
  // Both totals are divisors in OnCurve, so zero must be turned away before any list is built.
  if (TotalLevels < 1 || TotalPlayerLevels < 1) node.Fail("the curves need at least one level");
  // The order matters: the percentages read xFactorList, and the recalculated coins read both
  // CoinsGained and the percentages. Lists given by content are kept, and feed the later ones.
  if (CoinsGained.empty()) InitCoinsGainedArray();
  if (xFactorList.empty()) InitXFactorList();
  if (percentageChange.empty()) InitPercentageChangeArray();
  if (CoinsRecalculated.empty()) InitCoinsRecalculatedArray();
}

int EconomySO::GetTotalXPRequiredForLevel(int levelNo) const {
  return OnCurve(levelNo, TotalPlayerLevels, ExpValue, MinXP, MaxXP);
}

int EconomySO::GetTrophiesRequiredForLevel(int level) const {
  return OnCurve(level, TotalLevels, trophiesGainedExponentialValue, minTrophies, maxTrophies);
}

int EconomySO::GetCoinsRecalculatedForLevel(int level) const {
  constexpr int kRoundTo = 50;
  // Levels count from 1 and entries from 0. The clamp also sends level 0 or less to the first
  // entry.
  const int coins = CoinsRecalculated.at(std::clamp<int>(level, 1, CoinsRecalculated.size()) - 1);
  // Pays in steps of 50: 128 gives 2.56, then 3, so 150. A tie goes to the even multiple, so 125
  // pays 100.
  return RoundToEven(static_cast<float>(coins) / kRoundTo) * kRoundTo;
}

int EconomySO::CoinsGainedOnLevelCompletion(int level) const {
  return OnCurve(level, TotalLevels, coinsGainExponentialValue, minCoins, maxCoins);
}

float EconomySO::XFactorVal(int level) {
  constexpr std::array kByTens{0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
  // Levels 1 to 10 share 0.5, 11 to 20 share 0.4, and from 41 on it stays 0.1. Subtracting 1 keeps
  // level 10 in the first group.
  return kByTens[std::clamp<int>((level - 1) / 10, 0, kByTens.size() - 1)];
}

float EconomySO::percentageChangePerLevel(int level) const {
  // The raise shrinks as levels remain, and is 0 at the last one.
  const float percent = xFactorList.at(level - 1) * (TotalLevels - level);
  // An exact half gains 1 after rounding. At level 1 of 50, 0.5 * 49 = 24.5 rounds to 24 and
  // becomes 25, returned as 0.25.
  const bool isHalf = std::fmod(percent * 10, 10.f) == 5;
  return (RoundToEven(percent) + isHalf) / 100.f;
}

void EconomySO::InitCoinsGainedArray() {
  for (int level = 1; level <= TotalLevels; ++level) CoinsGained.push_back(CoinsGainedOnLevelCompletion(level));
}

void EconomySO::InitXFactorList() {
  for (int level = 1; level <= TotalLevels; ++level) xFactorList.push_back(XFactorVal(level));
}

void EconomySO::InitPercentageChangeArray() {
  for (int level = 1; level <= TotalLevels; ++level) percentageChange.push_back(percentageChangePerLevel(level));
}

void EconomySO::InitCoinsRecalculatedArray() {
  for (int i = 0; i < TotalLevels; ++i) {
    // The fraction is cut off: 103 coins raised by 0.25 make 128.75, stored as 128.
    CoinsRecalculated.push_back(static_cast<int>(percentageChange.at(i) * CoinsGained.at(i) + CoinsGained[i]));
  }
}

}  // namespace game
