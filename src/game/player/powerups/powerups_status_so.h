#pragma once

#include "game/core/prelude.h"

namespace game {

/// The catalogue of power-ups.
class PowerupsStatus_SO : public Asset {
 public:
  static void Describe(Schema<PowerupsStatus_SO>& schema);
  static PowerupsStatus_SO& Data();

  int initialPowerUpCounter = 2;  ///< The stock of a new player.
};

}  // namespace game
