#pragma once

#include "game/core/prelude.h"
#include "game/player/player_states.h"

namespace game {

class kThirdPersonAnimator;

/// The one way to change the child's animation. Content names who listens: `AnimationEvent: Child`.
class AnimatorEvent {
 public:
  /// With nobody listening it does nothing.
  void Invoke(PlayerStates state) const;

  void Read(const Node& node, ReadContext context);

 private:
  std::vector<Ref<kThirdPersonAnimator>> listeners_;
};

}  // namespace game
