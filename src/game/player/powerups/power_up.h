#pragma once

#include "engine/render/canvas/sprite.h"
#include "game/core/prelude.h"
#include "game/player/powerups/power_ups.h"

namespace game {

/// Timer runs for `activationTime` and then cools down; Instant only cools down.
enum class PowerUpExecution { Timer, Instant };

/// A power-up on the child. Only PowerUpController starts and ends it, and its object is shown only in between.
class PowerUp : public Component {
 public:
  static void Describe(Schema<PowerUp>& schema);

  PowerUps power = PowerUps::None;
  float coolDownTime = 0;
  PowerUpExecution executeType = PowerUpExecution::Timer;
  float activationTime = 0;
  Ref<Sprite> icon;

  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
  virtual void Pause() = 0;
};

}  // namespace game
