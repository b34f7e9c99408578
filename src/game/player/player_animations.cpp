/*
 * Passes both the start of a level and the start of its intro to the animator as the same
 * StartLevel request, for as long as the component is enabled.
 */
#include "game/player/player_animations.h"

#include "game/level/levels_manager.h"

namespace game {

const Registered<PlayerAnimations> registered;

void PlayerAnimations::Describe(Schema<PlayerAnimations>& schema) {
  using Self = PlayerAnimations;
  schema.Fields<&Self::successAnims, &Self::successSounds, &Self::AnimationEvent>();
  schema.Operations<&Self::TapToPlay>();
}

void PlayerAnimations::OnEnable() {
  WhileEnabled(LevelsManager::StartLevel, &PlayerAnimations::StartLevelAnimation);
  WhileEnabled(LevelsManager::StartIntro, &PlayerAnimations::StartLevelAnimation);
}

}  // namespace game
