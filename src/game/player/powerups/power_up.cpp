#include "game/player/powerups/power_up.h"

namespace game {

void PowerUp::Describe(Schema<PowerUp>& schema) {
  using Self = PowerUp;
  schema.RequiredFields<&Self::power>();
  schema.Fields<&Self::coolDownTime, &Self::executeType, &Self::activationTime, &Self::icon>();
}

}  // namespace game
