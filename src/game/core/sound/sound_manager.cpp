/*
 * Plays music on one channel and effects on six others, under the switches and volumes that
 * Userprefs keeps. A sound asked for by name is looked up in `clips`, and its type decides between
 * a one-shot and a loop. Fades run as routines, one for each channel, and share a record of the
 * volume to come back to. Around an ad the switches are recorded and later written back, so each
 * call that announces an ad needs its closing call.
 */
#include "game/core/sound/sound_manager.h"

#include <algorithm>

#include "game/core/saved/userprefs.h"

namespace game {
namespace {

const Registered<SoundManager> registered;

bool IsMusicOn() { return Userprefs::Instance().IsMusic; }
bool IsSoundOn() { return Userprefs::Instance().IsSound; }

bool IsOneShot(const SoundClip& entry) { return entry.type == SoundType::OneShot && entry.clip; }

// Ends the sound as well, so nothing resumes when the channel is unmuted. MuteMusic only mutes,
// and the music runs on unheard.
void Silence(AudioSource& channel) {
  channel.mute = true;
  channel.Stop();
}

void Start(AudioSource& channel, Ref<Sound> clip) {
  channel.clip = clip;
  channel.Play();
}

}  // namespace

void SoundClip::Describe(Schema<SoundClip>& schema) {
  schema.Fields<&SoundClip::name, &SoundClip::clip, &SoundClip::type>();
}

void SoundManager::Describe(Schema<SoundManager>& schema) {
  using Self = SoundManager;
  schema.RequiredFields<&Self::backgroundMusic, &Self::soundEffect, &Self::popupSounds, &Self::loopingSounds,
                        &Self::npcSounds, &Self::rideSounds, &Self::petSounds>();
  schema.Fields<&Self::clips>();
  schema.Operations<&Self::Play, &Self::StopLoopingSound, &Self::StopNPCLoopingSound>();
}

SoundManager& SoundManager::Instance() {
  // The new object's OnCreate has to set `instance_` before Instantiate returns, because the next
  // line dereferences it.
  if (!*instance_) Instantiate("Core/SoundManager");
  return **instance_;
}

void SoundManager::OnCreate() {
  // A second copy removes itself before it can take the place of the first, whose fades and
  // recorded switches stay in use.
  if (*instance_) return Object().Destroy();
  *instance_ = this;
  Object().KeepAcrossLoads();
}

void SoundManager::OnStart() {
  IsMusicOn() ? UnMuteMusic() : MuteMusic();
  IsSoundOn() ? UnMuteSound() : MuteSound();
}

const SoundClip* SoundManager::Find(SoundNames clipName) const {
  // If a name is listed twice, the first entry wins. The pointer that is returned points into
  // `clips` and is good only while that list is unchanged.
  const auto entry = std::ranges::find(clips, clipName, &SoundClip::name);
  return entry == clips.end() ? nullptr : &*entry;
}

Ref<Sound> SoundManager::GetAudioClip(SoundNames clipName) const {
  const SoundClip* entry = Find(clipName);
  return entry ? entry->clip : nullptr;
}

// The switch and the volume reach the effects through this list, so a new channel has to be added
// here to obey them.
std::vector<Ref<AudioSource>> SoundManager::EffectChannels() const {
  return {soundEffect, popupSounds, loopingSounds, npcSounds, rideSounds, petSounds};
}

// Switches and volumes

void SoundManager::MuteMusic() { backgroundMusic->mute = true; }

void SoundManager::UnMuteMusic() {
  backgroundMusic->mute = false;
  // Music that Silence has stopped needs a new start, as unmuting alone would leave it quiet.
  if (!backgroundMusic->IsPlaying()) backgroundMusic->Play();
}

void SoundManager::MuteSound() {
  for (const Ref<AudioSource>& channel : EffectChannels()) Silence(*channel);
}

void SoundManager::UnMuteSound() {
  for (const Ref<AudioSource>& channel : EffectChannels()) channel->mute = false;
}

void SoundManager::MuteSoundAndMusicOtherThanPopup() {
  // The saved switches are left alone here, since the counterpart below reads them to decide what
  // may sound again.
  Silence(*backgroundMusic);
  for (const Ref<AudioSource>& channel : EffectChannels()) {
    if (channel != popupSounds) Silence(*channel);
  }
}

void SoundManager::UnmuteSoundAndMusicOtherThanPopup() {
  if (IsMusicOn() && backgroundMusic->mute) UnMuteMusic();
  if (!IsSoundOn()) return;
  for (const Ref<AudioSource>& channel : EffectChannels()) {
    if (channel != popupSounds) channel->mute = false;
  }
}

void SoundManager::SetMusicStatus(bool music) {
  music ? UnMuteMusic() : MuteMusic();
  Userprefs::Instance().IsMusic = music;
}

void SoundManager::SetSoundStatus(bool sound) {
  sound ? UnMuteSound() : MuteSound();
  Userprefs::Instance().IsSound = sound;
}

void SoundManager::SetMusicVolume(float val) {
  // A negative value is stored as 0 and mutes, just as 0 itself does.
  Userprefs::Instance().MusicVolume = std::max(val, 0.f);
  if (val <= 0) return MuteMusic();
  UnMuteMusic();
  backgroundMusic->volume = val;
}

void SoundManager::SetSoundVolume(float val) {
  Userprefs::Instance().SoundVolume = std::max(val, 0.f);
  if (val <= 0) return MuteSound();
  UnMuteSound();
  for (const Ref<AudioSource>& channel : EffectChannels()) channel->volume = val;
}

// Music and fades

void SoundManager::PlayBGMusic(SoundNames clipName) { PlayBGMusic(GetAudioClip(clipName)); }

void SoundManager::PlayBGMusic(Ref<Sound> clip) {
  if (IsMusicOn() && clip) Start(*backgroundMusic, clip);
}

void SoundManager::FadeOutBGMusic(float FadeTime) {
  if (IsMusicOn()) StartFade(*backgroundMusic, FadeOut(backgroundMusic, FadeTime));
}

void SoundManager::FadeInBGMusic(float FadeTime) {
  if (IsMusicOn()) StartFade(*backgroundMusic, FadeIn(backgroundMusic, FadeTime));
}

void SoundManager::FadeOutSounds(float FadeTime, Ref<AudioSource> source) {
  if (IsSoundOn()) StartFade(*source, FadeOut(source, FadeTime));
}

void SoundManager::FadeInSounds(float FadeTime, Ref<AudioSource> source) {
  if (IsSoundOn()) StartFade(*source, FadeIn(source, FadeTime));
}

/// A channel has one fade at a time: a second fade-out would take the half-faded volume for the one to come back to.
void SoundManager::StartFade(AudioSource& channel, Routine fade) {
  Fade& running = fades_[&channel];
  // This must be read before the Stop below. If a channel at 0.8 has faded to 0.3 when the next
  // fade arrives, the record stays at 0.8; only a channel without a running fade has a volume
  // worth recording.
  if (!running.routine.IsRunning()) running.restingVolume = channel.volume;
  running.routine.Stop();
  running.routine = StartRoutine(std::move(fade));
}

Routine SoundManager::FadeOut(Ref<AudioSource> channel, float seconds) {
  const float start = channel->volume;
  while (seconds > 0 && channel->volume > 0) {
    // Steps are shares of the starting volume, which makes the fade even: from 0.8 in half a
    // second, a frame of 0.1 seconds takes off 0.16.
    channel->volume = std::max(0.f, channel->volume - start * Clock::Delta() / seconds);
    co_await NextFrame();
  }
  channel->Stop();
  // Put back only after the stop, so that the jump is not heard and the next sound starts at the
  // usual volume.
  channel->volume = fades_[channel.Get()].restingVolume;
}

Routine SoundManager::FadeIn(Ref<AudioSource> channel, float seconds) {
  // A reference to the saved value and not a copy of the number, so a volume changed during the
  // fade moves its goal.
  const Saved<float>& full = Userprefs::Instance().MusicVolume;
  fades_[channel.Get()].restingVolume = full;
  channel->volume = 0;
  channel->Play();
  while (seconds > 0 && channel->volume < full) {
    // `seconds` is the time for each 0.2 of volume and not for the whole fade: at 0.1, reaching a
    // volume of 1 takes half a second.
    channel->volume += 0.2f * Clock::Delta() / seconds;
    co_await NextFrame();
  }
  // Corrects the last step, which may overshoot, and sets the volume when `seconds` is 0 and the
  // loop never runs.
  channel->volume = full;
}

// Effects

void SoundManager::PlaySoundEffect(SoundNames clipName) {
  const SoundClip* entry = Find(clipName);
  if (!entry || !IsSoundOn()) return;
  IsOneShot(*entry) ? soundEffect->PlayOneShot(entry->clip) : PlayLoopingSounds(entry->clip);
}

void SoundManager::PlaySoundEffect(SoundNames clipName, bool isPopup) {
  if (!isPopup) return PlaySoundEffect(clipName);
  const SoundClip* entry = Find(clipName);
  if (!entry || !IsSoundOn()) return;

  // Sets the new mode and keeps the old one. When a one-shot follows a loop, the loop has to be
  // stopped, while earlier one-shots may ring on beneath the new one.
  const bool wasLooping = std::exchange(popupSounds->loop, !IsOneShot(*entry));
  if (popupSounds->loop) return Start(*popupSounds, entry->clip);
  if (wasLooping) popupSounds->Stop();
  popupSounds->PlayOneShot(entry->clip);
}

void SoundManager::PlaySoundEffect(SoundNames clipName, float delay) { PlaySoundEffect(clipName, false, delay); }

void SoundManager::PlaySoundEffect(SoundNames clipName, bool isPopup, float delay) {
  // The switch is read when the delay is over, so a sound turned off in the meantime stays silent.
  CallLater(delay, [=, this] { PlaySoundEffect(clipName, isPopup); });
}

void SoundManager::PlaySoundEffect(Ref<Sound> clip) {
  if (!clip || !IsSoundOn()) return;
  // Unlike a one-shot played by name, a clip passed directly cuts off whatever this channel is
  // playing.
  soundEffect->Stop();
  soundEffect->PlayOneShot(clip);
}

void SoundManager::PlayLoopingSounds(Ref<Sound> clip) {
  // A running loop is not replaced: StopLoopingSound has to come before another can start.
  if (IsSoundOn() && !loopingSounds->IsPlaying()) Start(*loopingSounds, clip);
}

void SoundManager::StopLoopingSound() { loopingSounds->Stop(); }

// Voices, rides and pets

void SoundManager::PlayNPCSound(Ref<Sound> clip, bool isLooping, float delay) {
  if (!clip || !IsSoundOn()) return;
  StopNPCLoopingSound();
  if (!isLooping) return npcSounds->PlayOneShot(clip);
  voiceLoop_ = StartRoutine(Repeat(npcSounds, clip, delay));
}

void SoundManager::StopNPCLoopingSound() {
  voiceLoop_.Stop();
  npcSounds->Stop();
}

void SoundManager::PlayRideMusic(Ref<Sound> clip, bool isLooping, float delay) {
  if (!clip || !IsSoundOn()) return;
  rideLoop_.Stop();
  if (isLooping) {
    // The channel is not stopped here, so a ride sound that is still playing ends first, and
    // Repeat then finds the channel free.
    rideLoop_ = StartRoutine(Repeat(rideSounds, clip, delay));
  } else {
    rideSounds->Stop();
    rideSounds->PlayOneShot(clip);
  }
}

void SoundManager::StopRideLoopingMusic() {
  rideLoop_.Stop();
  rideSounds->Stop();
}

Routine SoundManager::Repeat(Ref<AudioSource> channel, Ref<Sound> clip, float pause) {
  while (true) {
    // `pause` is the time between two looks at the channel, not the silence after a clip. A clip
    // of 5 seconds with a pause of 2 is looked at after 2, 4 and 6 seconds, and so starts again at
    // 6.
    if (!channel->IsPlaying()) channel->PlayOneShot(clip);
    co_await Seconds(pause);
  }
}

void SoundManager::PlayPetSound(Ref<Sound> clip) {
  if (clip && IsSoundOn()) petSounds->PlayOneShot(clip);
}

void SoundManager::PlayPetSound(SoundNames clipName) {
  const SoundClip* entry = Find(clipName);
  // Entries that loop are refused, since this channel only plays one-shots. The sound switch is
  // checked in the overload that is called.
  if (clipName != SoundNames::NONE && entry && IsOneShot(*entry)) PlayPetSound(entry->clip);
}

// Ads

SoundManager::Switches SoundManager::Switches::Read() { return {IsMusicOn(), IsSoundOn()}; }

// Changes the saved switches only; the channels stay as they are.
void SoundManager::Switches::Write() const {
  Userprefs::Instance().IsMusic = music;
  Userprefs::Instance().IsSound = sound;
}

void SoundManager::OnAdIsShowing() {
  // Only the first of several announcements is recorded. A second would read the switches that the
  // lines below have already turned off, and the player's own would be lost.
  if (!beforeAdShowing_) beforeAdShowing_ = Switches::Read();
  SetMusicStatus(false);
  SetSoundStatus(false);
  // Keeps a single stop pending, 0.3 seconds after the latest announcement.
  CancelCall<&SoundManager::StopGame>();
  CallLater<&SoundManager::StopGame>(0.3f);
  Log::Info("OT >> Shop Sound ON AD SHOW");
}

void SoundManager::StopGame() {
  Clock::SetTimeScale(0);
  Log::Info("OT >> Set TimeScale Zero");
}

void SoundManager::OnAdIsClose() {
  // An ad that closes within those 0.3 seconds would otherwise leave the game to freeze after it
  // has gone.
  CancelCall<&SoundManager::StopGame>();
  if (const auto before = std::exchange(beforeAdShowing_, std::nullopt)) before->Write();
  Clock::SetTimeScale(1);
  UnMuteMusic();
  UnMuteSound();
  Log::Info("OT >> Play Sound ON AD SHOW");
}

void SoundManager::OnAdDisplay() { beforeAdDisplay_ = Switches::Read(); }

void SoundManager::OnAdClose() {
  // Emptying the record makes a repeated close do nothing. It is separate from the one that
  // OnAdIsShowing fills, so the two pairs do not overwrite each other's.
  if (const auto before = std::exchange(beforeAdDisplay_, std::nullopt)) before->Write();
}

}  // namespace game
