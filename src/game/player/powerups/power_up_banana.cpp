/*
 * Detaches whatever hangs on the child's left hand, so that it no longer moves with the arm, and
 * plays the sound of the throw.
 */
#include "game/player/powerups/power_up_banana.h"

#include "game/core/sound_manager.h"

namespace game {

const Registered<PowerUpBanana> registered;

void PowerUpBanana::Describe(Schema<PowerUpBanana>& schema) {
  schema.Extends<PowerUp>();
  schema.RequiredFields<&PowerUpBanana::leftHandBone>();
}

void PowerUpBanana::ThrowObject() {
  for (const Ref<SceneObject>& piece : leftHandBone->Object().Children()) piece->SetParent(nullptr);
  // Plays once per call, even from an empty hand.
  SoundManager::Instance().PlaySoundEffect(SoundNames::Throw);
}

}  // namespace game
