#include "game/progression/abilities/ability_upgrade_manager.h"

namespace game {
namespace {

const Registered<AbilityUpgradeSO, AbilityUpgradeManager> registered;

}  // namespace

void GameAbilityItem::Describe(Schema<GameAbilityItem>& schema) {
  schema.RequiredFields<&GameAbilityItem::ability, &GameAbilityItem::requiredLevel>();
}

void AbilityUpgradeSO::Describe(Schema<AbilityUpgradeSO>& schema) { schema.Fields<&AbilityUpgradeSO::Abilities>(); }

int AbilityUpgradeSO::GetAbilityIQRequiredLevel(AbilitiesIQ type) const {
  const auto found = std::ranges::find(Abilities, type, &GameAbilityItem::ability);
  return found != Abilities.end() ? found->requiredLevel : -1;
}

int AbilityUpgradeManager::GetAbilityIQRequiredLevel(AbilitiesIQ type) const {
  return Content::Load<AbilityUpgradeSO>("Ability Upgrade SO")->GetAbilityIQRequiredLevel(type);
}

}  // namespace game
