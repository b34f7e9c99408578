/*
 * Passes an animation state to the listeners that Read took from content, skipping references that
 * are empty.
 */
#include "game/player/animator_event.h"

#include "game/player/movement/k_third_person_animator.h"

namespace game {

void AnimatorEvent::Invoke(PlayerStates state) const {
  for (const Ref<kThirdPersonAnimator>& listener : listeners_) {
    if (listener) listener->SetAnimatorStates(state);
  }
}

void AnimatorEvent::Read(const Node& node, ReadContext context) { ReadValue(listeners_, node, context); }

}  // namespace game
