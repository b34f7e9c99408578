#pragma once

#include "game/core/prelude.h"

namespace engine {
class Animator;
class HeadLook;
}  // namespace engine

namespace game::OmraTeam::Minigames::Flying {

/// Keeps the child's eyes on the way ahead while the plane flies.
class CharacterIKController : public Component {
 public:
  static void Describe(Schema<CharacterIKController>& schema);

  bool ikActive = false;
  Ref<Transform> _frontPoint;
  Ref<Animator> _animator;
  Ref<HeadLook> _look;  ///< The look-at that the animator's pass applies.

 private:
  void OnLateFrame(float dt) override;
};

}  // namespace game::OmraTeam::Minigames::Flying
