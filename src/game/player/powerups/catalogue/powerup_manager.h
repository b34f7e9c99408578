#pragma once

#include "game/core/generic_singleton.h"
#include "game/player/powerups/catalogue/powerups_status_so.h"

namespace game {

/// Answers for the catalogue of power-ups, the kind that the player has selected, and the stock of uses.
class PowerupManager : public GenericSingleton<PowerupManager> {
 public:
  static void Describe(Schema<PowerupManager>& schema);

  Ref<PowerupsStatus_SO> pwrupSo;  ///< The catalogue; left empty, the shared one.

  PowerupStatus CheckIfUnlocked(PowerUps type) const;
  bool CheckIfLegendary(PowerUps type) const;
  std::string GetPowerUpName(PowerUps type) const;
  std::string GetPowerUpInfo(PowerUps type) const;
  int GetUnlockedCount() const;
  int GetTotalPowerupsCount() const;

  PowerUps GetCurrentPowerup() const;
  void SetCurrentPowerup(PowerUps type);
  int GetPowerUpCounter() const;

  /// What a revive with a power-up grants. It makes sure that there is a use to pay for it with.
  PowerUps GetRandomPowerup();

 private:
  void OnStart() override;
  const PowerupsStatus_SO& Catalogue() const;
};

}  // namespace game
