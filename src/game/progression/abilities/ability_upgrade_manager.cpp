/*
 * Looks up what each player level costs and teaches, and which level an ability needs, in one
 * content asset. The manager forwards its questions to the asset, which completes its experience
 * table after it is read.
 */
#include "game/progression/abilities/ability_upgrade_manager.h"

#include <algorithm>

#include "game/core/economy/economy_so.h"

namespace game {
namespace {

const Registered<AbilityUpgradeSO, AbilityUpgradeManager> registered;

}  // namespace

void GameAbilityItem::Describe(Schema<GameAbilityItem>& schema) {
  schema.RequiredFields<&GameAbilityItem::ability, &GameAbilityItem::requiredLevel>();
}

void AbilityUpgradeSO::Describe(Schema<AbilityUpgradeSO>& schema) {
  schema.Fields<&AbilityUpgradeSO::Items, &AbilityUpgradeSO::Abilities>();
  schema.AfterRead<&AbilityUpgradeSO::FillIn>();
}

void AbilityUpgradeItem::Describe(Schema<AbilityUpgradeItem>& schema) {
  schema.Fields<&AbilityUpgradeItem::requiredXP, &AbilityUpgradeItem::points>();
}

// A zero in the first row stands for a table without figures; then each row is overwritten, even
// one with its own value.
void AbilityUpgradeSO::FillIn(const Node&) {
  if (!Items.empty() && Items.front().requiredXP == 0) SetReqXPs();
}

// Row 0 asks the economy for level 1, row 1 for level 2.
void AbilityUpgradeSO::SetReqXPs() {
  for (int level = 0; AbilityUpgradeItem & item : Items)
    item.requiredXP = EconomySO::Economy().GetTotalXPRequiredForLevel(++level);
}

int AbilityUpgradeSO::GetAbilityIQRequiredLevel(AbilitiesIQ type) const {
  const auto found = std::ranges::find(Abilities, type, &GameAbilityItem::ability);
  return found != Abilities.end() ? found->requiredLevel : -1;
}

int AbilityUpgradeManager::GetAbilityIQRequiredLevel(AbilitiesIQ type) const {
  return Upgrades().GetAbilityIQRequiredLevel(type);
}

}  // namespace game
