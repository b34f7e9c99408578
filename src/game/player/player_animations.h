#pragma once

#include "engine/animation/clip.h"
#include "engine/audio/sound.h"
#include "game/core/prelude.h"
#include "game/player/animator_event.h"

namespace game {

/// The child's victory dances, and the requests that get it off the floor when play begins.
class PlayerAnimations : public Component {
 public:
  static void Describe(Schema<PlayerAnimations>& schema);

  std::vector<Ref<Clip>> successAnims;
  std::vector<Ref<Sound>> successSounds;  ///< One for each dance.
  AnimatorEvent AnimationEvent;

  void StartLevelAnimation() { AnimationEvent.Invoke(PlayerStates::StartLevel); }
  void TapToPlay() { AnimationEvent.Invoke(PlayerStates::TapToPlay); }

 private:
  void OnEnable() override;
};

}  // namespace game
