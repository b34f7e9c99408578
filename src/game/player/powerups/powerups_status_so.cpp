#include "game/player/powerups/powerups_status_so.h"

namespace game {

const Registered<PowerupsStatus_SO> registered;

void PowerupsStatus_SO::Describe(Schema<PowerupsStatus_SO>& schema) {
  schema.Fields<&PowerupsStatus_SO::initialPowerUpCounter>();
}

PowerupsStatus_SO& PowerupsStatus_SO::Data() { return *Content::Load<PowerupsStatus_SO>("Powerups Status"); }

}  // namespace game
