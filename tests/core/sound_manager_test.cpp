/*
 * Plays sounds through the one SoundManager and reads its audio channels to see which of them are
 * heard. The switches for sound and music, the time scale and the saved preferences are shared
 * state, so the order of calls within a test matters. Pass moves time on wherever a loop, fade or
 * ad has to run its course.
 */
#include "game/core/sound/sound_manager.h"

#include "game/core/saved/userprefs.h"
#include "support/engine_fixture.h"

namespace game {
namespace {

struct Sounds : support::EngineTest {
  SoundManager& sounds = SoundManager::Instance();
  Ref<Sound> voice = sounds.GetAudioClip(SoundNames::Happy);
};

TEST_F(Sounds, EveryNameHasAClipOfItsOwn) {
  std::set<Sound*> clips;
  for (const SoundNames name : EnumValues<SoundNames>()) {
    // The insertion fails if two names share a clip or if a second name has none.
    EXPECT_TRUE(clips.insert(sounds.GetAudioClip(name).Get()).second) << EnumName(name);
  }
  EXPECT_FALSE(sounds.GetAudioClip(SoundNames::NONE));
}

TEST_F(Sounds, EachSwitchSilencesOnlyItsOwnChannels) {
  for (const bool soundOn : {false, true}) {
    sounds.MuteSoundAndMusicOtherThanPopup();
    sounds.SetSoundStatus(soundOn);
    sounds.SetMusicStatus(!soundOn);
    sounds.PlayBGMusic(SoundNames::MenuBG);
    sounds.PlaySoundEffect(SoundNames::Hit);
    sounds.PlaySoundEffect(SoundNames::Win, true);
    sounds.PlaySoundEffect(SoundNames::Dance);
    sounds.PlayNPCSound(voice, true, 1);
    sounds.PlayRideMusic(voice, false, 0);
    sounds.PlayPetSound(SoundNames::PetUnlock);
    for (const auto& channel : sounds.Object().GetComponentsInChildren<AudioSource>()) {
      // With soundOn true the music must be silent and the others audible; with false it is the
      // reverse. Each channel needs a sound started above, since an idle one would count as
      // silent.
      EXPECT_EQ(channel->IsPlaying() && !channel->mute, (channel == sounds.backgroundMusic) != soundOn)
          << channel->DebugName();
    }
  }
}

TEST_F(Sounds, LoopsGiveWayAsTheyShould) {
  sounds.PlaySoundEffect(SoundNames::Dance);
  sounds.PlaySoundEffect(SoundNames::Ticking);
  // The second request must not push out the loop that is already running.
  EXPECT_EQ(sounds.loopingSounds->clip, sounds.GetAudioClip(SoundNames::Dance));

  sounds.PlaySoundEffect(SoundNames::Ticking, true);
  sounds.PlaySoundEffect(SoundNames::UIClick, true);
  sounds.PlayNPCSound(voice, true, 2);
  // The repeated call must not leave a second loop behind that the single stop below would miss.
  sounds.PlayNPCSound(voice, true, 2);
  Pass(2.2);
  EXPECT_FALSE(sounds.popupSounds->IsPlaying());
  EXPECT_TRUE(sounds.npcSounds->IsPlaying());
  sounds.StopNPCLoopingSound();
  Pass(2);
  EXPECT_FALSE(sounds.npcSounds->IsPlaying());
}

TEST_F(Sounds, OverlappingFadesLeaveTheVolumeWhole) {
  sounds.PlayBGMusic(SoundNames::GamePlayBG);
  sounds.FadeOutBGMusic(1);
  Pass(0.5);
  sounds.FadeOutBGMusic(1);
  // The second fade began at 0.5 s and would end at 1.5 s; the time is now 1.6 s. The volume must
  // be back at 1, not at the level where the second fade found it.
  Pass(1.1);
  EXPECT_FALSE(sounds.backgroundMusic->IsPlaying());
  EXPECT_EQ(sounds.backgroundMusic->volume, 1);

  sounds.FadeInBGMusic(0.2f);
  Pass(0.5);
  EXPECT_NEAR(sounds.backgroundMusic->volume, 0.5f, 0.04f);
}

TEST_F(Sounds, AnAdGivesBackTheSwitchesThatItFound) {
  sounds.SetMusicStatus(false);
  sounds.OnAdIsShowing();
  // A second showing must not record the already silenced switches as the ones to restore, or
  // sound would stay off after the ad.
  sounds.OnAdIsShowing();
  Pass(0.5);
  EXPECT_EQ(Clock::TimeScale(), 0);
  sounds.OnAdIsClose();
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_TRUE(Userprefs::Instance().IsSound);
  EXPECT_FALSE(Userprefs::Instance().IsMusic);
}

}  // namespace
}  // namespace game
