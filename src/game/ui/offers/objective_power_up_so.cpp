/*
 * Describes the power-ups that may be offered and finds a picture by its type.
 */
#include "game/ui/offers/objective_power_up_so.h"

#include <algorithm>

namespace game {
namespace {

const Registered<ObjectivePowerUp_SO> registered;

}  // namespace

void ObjPowerUp::Describe(Schema<ObjPowerUp>& schema) {
  schema.RequiredFields<&ObjPowerUp::type, &ObjPowerUp::icon, &ObjPowerUp::price>();
}

void ObjectivePowerUp_SO::Describe(Schema<ObjectivePowerUp_SO>& schema) {
  schema.Fields<&ObjectivePowerUp_SO::powerups>();
}

Ref<Sprite> ObjectivePowerUp_SO::GetSpriteByType(PowerUps type) const {
  // The first entry of that type wins when there are two; a type that is not listed gives null.
  const auto found = std::ranges::find(powerups, type, &ObjPowerUp::type);
  return found != powerups.end() ? found->icon : nullptr;
}

}  // namespace game
