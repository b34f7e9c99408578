#pragma once

#include "game/core/prelude.h"
#include "game/player/powerups/power_ups.h"

namespace game {

class PowerupReward;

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

  /// The shared one, with all that the player has unlocked so far.
  static PowerupsStatus_SO& powerups();

  /// The same without a look at the saved data, whose own defaults come from here.
  static PowerupsStatus_SO& Authored();

  int initialPowerUpCounter = 2;  ///< The stock of a new player.
  Ref<PowerupReward> TRPowerup_so;
  std::vector<PowersUps> powerUps;

  /// The first of that kind; a blank, locked one if there is none.
  PowersUps RowOf(PowerUps type) const;
  std::string GetInfoText(PowerUps type) const { return RowOf(type).info; }

  /// Unlocks a kind for good, if it has a row.
  void CheckStatus(PowerUps type);

  /// Unlocks what has been claimed on the trophy road.
  void CheckTRList();

  /// These two last for this run only.
  void UnlockAll() { SetAll(PowerupStatus::Unlocked); }
  void LockAll() { SetAll(PowerupStatus::Locked); }

 private:
  void SetAll(PowerupStatus status);
  void RestoreUnlocks();

  bool isRestored_ = false;
};

}  // namespace game
