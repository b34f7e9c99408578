#pragma once

#include "game/core/prelude.h"
#include "game/player/powerups/power_ups.h"

namespace game {

class PowerUp;

/// Starts and ends the child's power-ups, and tells the rest of the game which is active.
class PowerUpController : public Component {
 public:
  static void Describe(Schema<PowerUpController>& schema);

  static inline RunEvent<> PowerUpIsActivated;
  static inline RunEvent<> PowerUpIsFinished;  ///< The last one has ended.

  std::vector<Ref<PowerUp>> powerUps;  ///< Those on the child, one for each kind.

  void Init() { activePowers_.clear(); }

  /// Starts the selected kind, for one use from the stock.
  void StartPowerUp();

  /// These two cost nothing, and last until another starts or the level ends.
  void SetObjectivePowerup();
  void SetFloorPowerUp(int powerIndex);

  void PausePower();
  void FinishPower();

  /// A roll counts only while the child moves, unless `ignoreMagnitude`.
  bool CheckActivePowerUp(PowerUps power, bool ignoreMagnitude = false) const;
  bool CheckAnyPowerUpActivated() const { return !activePowers_.empty(); }
  PowerUps CheckPowerBeforeFail() const;

 private:
  void OnEnable() override;

  /// In place of whatever is active. False if the child has none of that kind.
  bool Run(PowerUps kind);

  std::vector<Ref<PowerUp>> activePowers_;
  Ref<PowerUp> activePowerBeforeFailure_;
};

}  // namespace game
