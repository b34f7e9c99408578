/*
 * Turns the showing of an object into one call to SoundManager, for music, for a named sound or
 * for its own clip.
 */
#include "game/core/sound/play_sound_on_enable.h"

#include "game/core/sound/sound_manager.h"

namespace game {

const Registered<PlaySoundOnEnable> registered;

void PlaySoundOnEnable::Describe(Schema<PlaySoundOnEnable>& schema) {
  using Self = PlaySoundOnEnable;
  schema.Fields<&Self::clip, &Self::soundName, &Self::isBG, &Self::delay>();
  schema.Shorthand<&Self::soundName>();
  schema.Operations<&Self::PlaySound, &Self::PlayAudioClip>();
}

void PlaySoundOnEnable::PlaySound() {
  SoundManager& sounds = SoundManager::Instance();
  if (isBG) {
    // Music starts at once, whatever `delay` says.
    sounds.PlayBGMusic(clip ? clip : sounds.GetAudioClip(soundName));
  } else if (!clip) {
    sounds.PlaySoundEffect(soundName, delay);
  } else if (delay <= 0) {
    PlayAudioClip();
  } else {
    // SoundManager delays only named sounds, so the wait for a clip is kept here.
    CallLater<&PlaySoundOnEnable::PlayAudioClip>(delay);
  }
}

void PlaySoundOnEnable::PlayAudioClip() { SoundManager::Instance().PlaySoundEffect(clip); }

}  // namespace game
