#pragma once

#include "game/player/powerups/power_up.h"

namespace game {

/// Banana peels or toy bricks, thrown from the child's left hand.
class PowerUpBanana : public PowerUp {
 public:
  static void Describe(Schema<PowerUpBanana>& schema);

  Ref<Transform> leftHandBone;

  void Activate() override { Object().SetActive(true); }
  void Deactivate() override { Object().SetActive(false); }
  void Pause() override {}

  /// The hand lets go of its piece.
  void ThrowObject();
};

}  // namespace game
