#pragma once

#include "engine/animation/animator.h"
#include "game/core/prelude.h"

namespace game {

/// Swaps the clips of an animator by name.
class AnimationClipOverrides {
 public:
  explicit AnimationClipOverrides(Animator& animator) : animator_(animator) {}

  /// A name that the animator lacks changes nothing.
  void Set(std::string_view name, Ref<Clip> clip) const {
    if (animator_.Clips().contains(name)) animator_.Override(name, clip);
  }

 private:
  Animator& animator_;
};

}  // namespace game
