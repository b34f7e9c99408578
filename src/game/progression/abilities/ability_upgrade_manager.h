#pragma once

#include "game/core/generic_singleton.h"
#include "game/progression/progression_types.h"

namespace game {

/// The level, counted over all chapters, that an ability comes with.
struct GameAbilityItem {
  static void Describe(Schema<GameAbilityItem>& schema);

  AbilitiesIQ ability{};
  int requiredLevel = 0;
};

/// One player level.
struct AbilityUpgradeItem {
  static void Describe(Schema<AbilityUpgradeItem>& schema);

  int requiredXP = 0;
  std::vector<std::string> points;
};

/// What the child learns as the game goes on.
class AbilityUpgradeSO : public Asset {
 public:
  static void Describe(Schema<AbilityUpgradeSO>& schema);

  std::vector<AbilityUpgradeItem> Items;
  std::vector<GameAbilityItem> Abilities;

  /// Takes each level's experience from the economy's curve, as is done where content names none.
  void SetReqXPs();
  int GetLevelRequiredXP(int level) const { return level < std::ssize(Items) ? Items.at(level).requiredXP : -1; }
  std::vector<std::string> GetPointsForLevel(int level) const { return Items.at(level).points; }
  int GetAbilityIQRequiredLevel(AbilitiesIQ type) const;

 private:
  void FillIn(const Node&);
};

/// Answers questions about abilities.
class AbilityUpgradeManager : public GenericSingleton<AbilityUpgradeManager> {
 public:
  /// -1 past the last level.
  int GetLevelReqXP(int level) const { return Upgrades().GetLevelRequiredXP(level); }
  std::vector<std::string> GetPoints(int level) const { return Upgrades().GetPointsForLevel(level); }

  /// -1 for an ability that is not listed.
  int GetAbilityIQRequiredLevel(AbilitiesIQ type) const;

 private:
  static const AbilityUpgradeSO& Upgrades() { return *Content::Load<AbilityUpgradeSO>("Ability Upgrade SO"); }
};

}  // namespace game
