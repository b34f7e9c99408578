/*
 * Steers the head look from a single flag, ikActive.
 */
#include "game/minigames/flying/character_ik_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/head_look.h"

namespace game::OmraTeam::Minigames::Flying {
namespace {

const Registered<CharacterIKController> registered;

}  // namespace

void CharacterIKController::Describe(Schema<CharacterIKController>& schema) {
  using Self = CharacterIKController;
  schema.RequiredFields<&Self::_frontPoint, &Self::_look>();
  schema.Fields<&Self::ikActive, &Self::_animator>();
}

// Set again every late frame, so a change of ikActive needs no call of its own; a null target
// means there is nothing to look at.
void CharacterIKController::OnLateFrame(float) { _look->target = ikActive ? _frontPoint : nullptr; }

}  // namespace game::OmraTeam::Minigames::Flying
