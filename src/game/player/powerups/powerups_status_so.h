#pragma once

#include "game/core/prelude.h"
#include "game/player/powerups/power_ups.h"

namespace game {

enum class PowerupStatus { Locked, Unlocked };

/// One row of the catalogue.
struct PowersUps {
  static void Describe(Schema<PowersUps>& schema);

  PowerUps type = PowerUps::None;
  PowerupStatus powerupStatus = PowerupStatus::Locked;
  std::string name;
  std::string info;
  bool isLengendary = false;
};

/// The catalogue of power-ups.
class PowerupsStatus_SO : public Asset {
 public:
  static void Describe(Schema<PowerupsStatus_SO>& schema);
  static PowerupsStatus_SO& Data();

  int initialPowerUpCounter = 2;  ///< The stock of a new player.
  std::vector<PowersUps> powerUps;

  /// The first of that kind; a blank, locked one if there is none.
  PowersUps RowOf(PowerUps type) const;
};

}  // namespace game
