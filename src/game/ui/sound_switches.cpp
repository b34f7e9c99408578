/*
 * Flips the saved sound and music settings through SoundManager and shows the matching picture of
 * each on/off pair.
 */
#include "game/ui/sound_switches.h"

#include "game/core/saved/userprefs.h"
#include "game/core/sound/sound_manager.h"

namespace game {

void SoundSwitches::Describe(Schema<SoundSwitches>& schema) {
  using Self = SoundSwitches;
  schema.Fields<&Self::soundOn, &Self::soundOff, &Self::MusicOn, &Self::MusicOff>();
}

void SoundSwitches::FlipSound() {
  SoundManager::Instance().SetSoundStatus(!Userprefs::Instance().IsSound);
  // The pictures follow the saved preferences, not the value just passed, so this comes after the
  // change.
  RefreshSwitches();
}

void SoundSwitches::FlipMusic() {
  SoundManager::Instance().SetMusicStatus(!Userprefs::Instance().IsMusic);
  RefreshSwitches();
}

void SoundSwitches::RefreshSwitches() {
  const Userprefs& prefs = Userprefs::Instance();
  SetShown(prefs.IsSound, soundOn);
  SetShown(!prefs.IsSound, soundOff);
  SetShown(prefs.IsMusic, MusicOn);
  SetShown(!prefs.IsMusic, MusicOff);
}

}  // namespace game
