/*
 * Looks up rewards by chest index. Callers get -1, a default entry or an empty list where the
 * table has no row, so they have to check or clamp the result.
 */
#include "game/progression/chests/chest_tables.h"

namespace game {
namespace {

const Registered<CoinChestReward, GemChestReward, PowerUpChestReward, AbilitiesChestReward> registered;

// An empty table counts as -1, not 0, which keeps every index from 0 up out of range.
int CountOf(const auto& economy, const char* logName) {
  if (!economy.empty()) return std::ssize(economy);
  Log::Error("Chest:{}:economy:Null", logName);
  return -1;
}

}  // namespace

void ChestRewardBaseClass::Describe(Schema<ChestRewardBaseClass>& schema) {
  schema.Fields<&ChestRewardBaseClass::sprite, &ChestRewardBaseClass::economy>();
}

int ChestRewardBaseClass::GetEconomyCount() const { return CountOf(economy, logName_); }

Ref<Sprite> ChestRewardBaseClass::GetSprite() const {
  if (!sprite) Log::Error("Chest:{}:Sprite:Null", logName_);
  return sprite;
}

int ChestRewardBaseClass::AmountOf(int index) const {
  if (index >= 0 && index < GetEconomyCount()) return economy[index];
  Log::Error("Chest:{}:IndexToDisplay > economy.count", logName_);
  return -1;
}

int PowerUpChestReward::GetEconomyCount() const { return CountOf(economy, "PowerupReward"); }

PowerupRewardItem PowerUpChestReward::EntryOf(int index) const {
  if (index >= 0 && index < GetEconomyCount()) return economy[index];
  Log::Error("TR:PowerupReward:IndexToDisplay > economy.count");
  return {};
}

// An index past the end gives no points and, unlike in the other tables, no log entry of its own.
// It must not be negative, as at() would throw.
std::vector<std::string> AbilitiesChestReward::GetAbilityPoints(int index) const {
  return index < CountOf(economy, "Abilities") ? economy.at(index).points : std::vector<std::string>();
}

}  // namespace game
