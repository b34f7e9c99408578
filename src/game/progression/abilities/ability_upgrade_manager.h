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

/// What the child learns as the game goes on.
class AbilityUpgradeSO : public Asset {
 public:
  static void Describe(Schema<AbilityUpgradeSO>& schema);

  std::vector<GameAbilityItem> Abilities;

  int GetAbilityIQRequiredLevel(AbilitiesIQ type) const;
};

/// Answers questions about abilities.
class AbilityUpgradeManager : public GenericSingleton<AbilityUpgradeManager> {
 public:
  /// -1 for an ability that is not listed.
  int GetAbilityIQRequiredLevel(AbilitiesIQ type) const;
};

}  // namespace game
