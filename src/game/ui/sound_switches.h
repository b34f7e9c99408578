#pragma once

#include "game/ui/widgets.h"

namespace game {

/// The sound and music switches, which the settings and the pause panel both have.
struct SoundSwitches {
  static void Describe(Schema<SoundSwitches>& schema);

  Ref<Picture> soundOn;
  Ref<Picture> soundOff;
  Ref<Picture> MusicOn;
  Ref<Picture> MusicOff;

 protected:
  void FlipSound();
  void FlipMusic();
  void RefreshSwitches();
};

}  // namespace game
