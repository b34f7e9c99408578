/*
 * Defines the reward tables as content assets, one row per chest. Coins and gems share a base with
 * one picture for the whole table, while each power-up row has its own picture and type. The
 * getters for amounts and power-ups do their range checks in AmountOf and EntryOf.
 */
#pragma once

#include "game/progression/rewards/powerup_reward.h"

// What each chest holds, by the chest's index. A missing entry is logged as an error.

namespace game {

/// Amounts of one currency.
class ChestRewardBaseClass : public Asset {
 public:
  static void Describe(Schema<ChestRewardBaseClass>& schema);

  explicit ChestRewardBaseClass(const char* logName = "") : logName_(logName) {}

  Ref<Sprite> sprite;
  std::vector<int> economy;

  // -1 for an empty table.
  int GetEconomyCount() const;
  Ref<Sprite> GetSprite() const;

 protected:
  // -1 for a bad index, which the subclasses' getters pass on unchanged.
  int AmountOf(int index) const;

 private:
  // Kept as a bare pointer, so the name must outlive the asset; the subclasses pass string
  // literals.
  const char* logName_;
};

/// The coins.
class CoinChestReward : public ChestRewardBaseClass {
 public:
  CoinChestReward() : ChestRewardBaseClass("CoinReward") {}
  int GetCoinsAmountToDisplay(int index) const { return AmountOf(index); }
};

/// The gems.
class GemChestReward : public ChestRewardBaseClass {
 public:
  GemChestReward() : ChestRewardBaseClass("GemReward") {}
  int GetGemsAmountToDisplay(int index) const { return AmountOf(index); }
};

/// The power-ups.
class PowerUpChestReward : public Asset {
 public:
  static void Describe(Schema<PowerUpChestReward>& schema) { schema.Fields<&PowerUpChestReward::economy>(); }

  std::vector<PowerupRewardItem> economy;

  int GetEconomyCount() const;
  Ref<Sprite> GetSprite(int index) const { return EntryOf(index).spriteSmall; }
  PowerUps GetPowerUpType(int index) const { return EntryOf(index).type; }

 private:
  // By value, so that a bad index can be answered with a default entry.
  PowerupRewardItem EntryOf(int index) const;
};

struct AbilityChestReward {
  static void Describe(Schema<AbilityChestReward>& schema) { schema.Fields<&AbilityChestReward::points>(); }

  std::vector<std::string> points;
};

/// The lines of praise after the cards.
class AbilitiesChestReward : public Asset {
 public:
  static void Describe(Schema<AbilitiesChestReward>& schema) { schema.Fields<&AbilitiesChestReward::economy>(); }

  std::vector<AbilityChestReward> economy;

  std::vector<std::string> GetAbilityPoints(int index) const;
};

}  // namespace game
