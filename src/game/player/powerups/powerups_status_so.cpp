/*
 * Loads the catalogue of power-ups from the content asset named "Powerups Status" and finds its
 * rows by kind.
 */
#include "game/player/powerups/powerups_status_so.h"

namespace game {

const Registered<PowerupsStatus_SO> registered;

void PowersUps::Describe(Schema<PowersUps>& schema) {
  using Self = PowersUps;
  schema.RequiredFields<&Self::type>();
  schema.Fields<&Self::powerupStatus, &Self::name, &Self::info, &Self::isLengendary>();
}

void PowerupsStatus_SO::Describe(Schema<PowerupsStatus_SO>& schema) {
  schema.Fields<&PowerupsStatus_SO::initialPowerUpCounter, &PowerupsStatus_SO::powerUps>();
}

PowerupsStatus_SO& PowerupsStatus_SO::Data() { return *Content::Load<PowerupsStatus_SO>("Powerups Status"); }

PowersUps PowerupsStatus_SO::RowOf(PowerUps type) const {
  // The row goes out by value, so a caller that changes it leaves the catalogue as it was.
  const auto row = std::ranges::find(powerUps, type, &PowersUps::type);
  return row == powerUps.end() ? PowersUps() : *row;
}

}  // namespace game
