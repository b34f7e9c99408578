#pragma once

#include "engine/audio/sound.h"
#include "engine/render/canvas/sprite.h"
#include "game/core/prelude.h"
#include "game/player/powerups/power_ups.h"

namespace game {

enum class QuestsType;

/// Timer runs for `activationTime` and then cools down; Instant only cools down.
enum class PowerUpExecution { Timer, Instant };

/// A power-up on the child. Only PowerUpController starts and ends it, and its object is shown only in between.
class PowerUp : public Component {
 public:
  static void Describe(Schema<PowerUp>& schema);

  /// From this `inputMagnitude` on, a child with Roll is really rolling.
  static constexpr float kRollingInput = 0.3f;

  PowerUps power = PowerUps::None;
  float coolDownTime = 0;
  PowerUpExecution executeType = PowerUpExecution::Timer;
  float activationTime = 0;
  Ref<Sprite> icon;
  Ref<Sound> sound;  ///< Of its start.

  /// Neither does anything a second time, which would flip a toggled animation back.
  void Activate();
  void Deactivate();

  virtual void Pause() {}

 protected:
  static void Count(QuestsType action);

  /// Takes over from whatever was sizing the rig before.
  static Tween ScaleRig(Ref<Transform> rig, float scale, float seconds);
  static void ResetRigScale(Ref<Transform> rig);

  void PlaySound() const;

 private:
  /// Both run while its object is shown.
  virtual void Begin() {}
  virtual void End() {}

  bool activated_ = false;
};

}  // namespace game
