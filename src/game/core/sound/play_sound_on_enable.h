#pragma once

#include "engine/audio/sound.h"
#include "game/core/prelude.h"
#include "game/core/sound/sound_names.h"

namespace game {

/// Plays a clip, or else a named sound, each time its object is shown.
class PlaySoundOnEnable : public Component {
 public:
  static void Describe(Schema<PlaySoundOnEnable>& schema);

  Ref<Sound> clip;
  SoundNames soundName = SoundNames::NONE;
  bool isBG = false;  ///< As the music.
  float delay = 0;

  void PlaySound();
  void PlayAudioClip();

 private:
  void OnEnable() override { PlaySound(); }
};

}  // namespace game
