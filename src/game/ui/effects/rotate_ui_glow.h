#pragma once

#include "game/core/prelude.h"

namespace game {

/// Turns the rays behind a prize.
class RotateUIGlow : public Component {
 public:
  static void Describe(Schema<RotateUIGlow>& schema);

  float speed = 0;  ///< Degrees a second.

 private:
  void OnFrame(float dt) override { Object().Rotate({0, 0, speed * dt}); }
};

}  // namespace game
