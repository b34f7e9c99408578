#pragma once

#include "engine/audio/audio_source.h"
#include "game/core/prelude.h"
#include "game/core/sound/sound_names.h"

namespace game {
inline namespace Lumaro {

enum class SoundType { OneShot, Loop };

struct SoundClip {
  static void Describe(Schema<SoundClip>& schema);

  SoundNames name = SoundNames::NONE;
  Ref<Sound> clip;
  SoundType type = SoundType::OneShot;
};

/// The one sound player, kept across scenes. Nothing plays while its switch is off, and a name or clip that is missing
/// plays nothing.
class SoundManager : public Component {
 public:
  static void Describe(Schema<SoundManager>& schema);

  /// Where no scene has brought one, it is made from "Core/SoundManager".
  static SoundManager& Instance();

  Ref<AudioSource> backgroundMusic;
  Ref<AudioSource> soundEffect;
  Ref<AudioSource> popupSounds;
  Ref<AudioSource> loopingSounds;
  Ref<AudioSource> npcSounds;
  Ref<AudioSource> rideSounds;
  Ref<AudioSource> petSounds;
  std::vector<SoundClip> clips;

  // Switches and volumes.
  void MuteMusic();
  void UnMuteMusic();
  void MuteSound();
  void UnMuteSound();
  void MuteSoundAndMusicOtherThanPopup();
  void UnmuteSoundAndMusicOtherThanPopup();
  void SetMusicStatus(bool music);
  void SetSoundStatus(bool sound);
  void SetMusicVolume(float val);
  void SetSoundVolume(float val);

  // Music and fades. A fade-in takes five times its FadeTime to reach full volume.
  void PlayBGMusic(SoundNames clipName);
  void PlayBGMusic(Ref<Sound> clip);
  void FadeOutBGMusic(float FadeTime);
  void FadeInBGMusic(float FadeTime);
  void FadeOutSounds(float FadeTime, Ref<AudioSource> source);
  void FadeInSounds(float FadeTime, Ref<AudioSource> source);

  // Effects.
  void PlaySoundEffect(SoundNames clipName);
  void PlaySoundEffect(SoundNames clipName, bool isPopup);
  void PlaySoundEffect(SoundNames clipName, float delay);
  void PlaySoundEffect(SoundNames clipName, bool isPopup, float delay);
  void PlaySoundEffect(Ref<Sound> clip);  ///< Cuts off the effects that are playing.
  void PlayLoopingSounds(Ref<Sound> clip);
  void StopLoopingSound();
  void PlayPowerUpSound(Ref<Sound>) {}  ///< Power-ups have no channel of their own.
  Ref<Sound> GetAudioClip(SoundNames clipName) const;

  /// PlaySoundEffect for content: `SoundManager.Play(Hit)`.
  void Play(SoundNames clipName) { PlaySoundEffect(clipName); }

  // Voices, rides and pets. One that loops is tried again every `delay` seconds.
  void PlayNPCSound(Ref<Sound> clip, bool isLooping, float delay);
  void StopNPCLoopingSound();
  void PlayRideMusic(Ref<Sound> clip, bool isLooping, float delay);
  void StopRideLoopingMusic();
  void PlayPetSound(Ref<Sound> clip);
  void PlayPetSound(SoundNames clipName);

  // Two pairs of hooks for the time of a full-screen ad.
  void OnAdIsShowing();
  void OnAdIsClose();
  void StopGame();
  void OnAdDisplay();
  void OnAdClose();

 private:
  struct Switches {
    static Switches Read();
    void Write() const;

    bool music;
    bool sound;
  };

  /// A running fade, and the volume that its channel had before it.
  struct Fade {
    RoutineHandle routine;
    float restingVolume;
  };

  void OnCreate() override;
  void OnStart() override;

  const SoundClip* Find(SoundNames clipName) const;
  std::vector<Ref<AudioSource>> EffectChannels() const;
  void StartFade(AudioSource& channel, Routine fade);
  Routine FadeOut(Ref<AudioSource> channel, float seconds);
  Routine FadeIn(Ref<AudioSource> channel, float seconds);
  Routine Repeat(Ref<AudioSource> channel, Ref<Sound> clip, float pause);

  static inline PerRun<Ref<SoundManager>> instance_;

  RoutineHandle voiceLoop_;
  RoutineHandle rideLoop_;
  std::map<const AudioSource*, Fade> fades_;
  std::optional<Switches> beforeAdShowing_;
  std::optional<Switches> beforeAdDisplay_;
};

}  // namespace Lumaro
}  // namespace game
