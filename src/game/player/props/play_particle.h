#pragma once

#include "game/core/prelude.h"

namespace game {

/// Plays the particles on its object, with a thud, when a task's target is reached.
class PlayParticle : public Component {
 public:
  void React();

 private:
  void OnEnable() override;
};

}  // namespace game
