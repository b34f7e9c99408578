/*
 * Wraps the start and end of every power-up in one flag, so that Begin and End take turns, and
 * gives the kinds their shared help with sound, quests and the size of the rig.
 */
#include "game/player/powerups/power_up.h"

#include "game/core/sound/sound_manager.h"
#include "game/progression/quests/quests_manager.h"

namespace game {

void PowerUp::Describe(Schema<PowerUp>& schema) {
  using Self = PowerUp;
  schema.RequiredFields<&Self::power>();
  schema.Fields<&Self::coolDownTime, &Self::executeType, &Self::activationTime, &Self::icon, &Self::sound>();
}

void PowerUp::Activate() {
  // The flag is set before Begin, so a call that comes back here from inside it does nothing.
  if (std::exchange(activated_, true)) return;
  Object().SetActive(true);
  PlaySound();
  Begin();
}

void PowerUp::Deactivate() {
  if (!std::exchange(activated_, false)) return;
  End();
  Object().SetActive(false);
}

void PowerUp::PlaySound() const {
  if (sound) SoundManager::Instance().PlaySoundEffect(sound);
}

void PowerUp::Count(QuestsType action) { QuestsManager::QuestActionDone.Raise(action); }

Tween PowerUp::ScaleRig(Ref<Transform> rig, float scale, float seconds) {
  Tween::KillAll(rig);
  return tween::Scale(rig, scale, seconds);
}

void PowerUp::ResetRigScale(Ref<Transform> rig) {
  // A tween left running would overwrite the size on its next step.
  Tween::KillAll(rig);
  rig->SetLocalScale(1);
}

}  // namespace game
