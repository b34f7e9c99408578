/*
 * Keeps each source's sounds as a list of positions that move on with real time, even while muted.
 * AudioSystem updates the enabled sources once a frame; OnEnable and OnDisable add and remove
 * them. Play and PlayOneShot add entries through Begin, and Update passes their state to the
 * voices and drops those that have ended.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/base/lifetime/per_run.h"
#include "engine/content/schema.h"
#include "engine/scene/frame_loop.h"

namespace engine {

/// Moves every enabled source on, once a frame.
class AudioSystem {
 public:
  AudioSystem() {
    FrameLoop::On(Phase::Sound, [this](float) {
      for (const Ref<AudioSource>& source : sources) source->Update(Clock::RealDelta());
    });
  }

  std::vector<Ref<AudioSource>> sources;
};

namespace {

constexpr std::size_t kMostAtOnce = 12;

const Registered<AudioSource, AudioListener> registered;
PerRun<AudioSystem> audio;

}  // namespace

void AudioSource::Describe(Schema<AudioSource>& schema) {
  using Self = AudioSource;
  schema
      .Fields<&Self::clip, &Self::playOnEnable, &Self::loop, &Self::mute, &Self::volume, &Self::pitch, &Self::range>();
  schema.Shorthand<&Self::clip>();
  schema.Operations<&Self::Play, &Self::Stop>();
}

void AudioSource::Play() {
  // One-shots stay. Removing the old entry keeps the clip to one at most, which Position and the
  // limit in PlayOneShot rely on.
  std::erase_if(playing_, [](const Playing& playing) { return playing.isClip; });
  Begin(clip, true, 1);
}

void AudioSource::PlayOneShot(Ref<Sound> sound, float loudness) {
  // From twelve entries on, the oldest one-shot makes room. One is sure to be found, since only
  // one entry can be the clip.
  if (playing_.size() >= kMostAtOnce) playing_.erase(std::ranges::find(playing_, false, &Playing::isClip));
  Begin(sound, false, loudness);
}

void AudioSource::Stop() { playing_.clear(); }

float AudioSource::Position() const {
  const auto playing = std::ranges::find(playing_, true, &Playing::isClip);
  return playing == playing_.end() ? 0 : playing->position;
}

void AudioSource::SetPosition(float seconds) {
  const auto playing = std::ranges::find(playing_, true, &Playing::isClip);
  if (playing == playing_.end()) return;
  playing->position = Clamp01(seconds / playing->sound->Length()) * playing->sound->Length();
  // A new voice takes over at the new position with the next Update.
  playing->voice = {};
}

void AudioSource::OnEnable() {
  audio->sources.emplace_back(this);
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
  std::erase(audio->sources, this);
  Stop();
}

void AudioSource::Begin(Ref<Sound> sound, bool isClip, float loudness) {
  // A source may be asked to play by a neighbour that wakes before it does.
  if (!sound || !IsEnabled() || !Object().IsActive()) return;
  // This wakes everything that was paused here, not just the new sound.
  paused_ = false;
  playing_.push_back({sound, isClip, loudness});
}

void AudioSource::Update(float realSeconds) {
  // Written so that zero, negative and NaN pitches all end at 0.01, and positions keep moving
  // towards the end.
  const float rate = pitch > 0.01f ? std::min(pitch, 8.0f) : 0.01f;
  for (Playing& playing : playing_) {
    const bool loops = loop && playing.isClip;
    playing.voice.Update(*playing.sound, {.seconds = playing.position,
                                          .gain = mute ? 0 : Clamp01(volume * playing.loudness),
                                          .pitch = rate,
                                          .loop = loops,
                                          .paused = paused_,
                                          .range = range,
                                          .place = range > 0 ? Object().Position() : Vec3(0)});
    if (!paused_) playing.position += realSeconds * rate;
    // Wrapped before the checks for the end, so that a looping clip is not dropped as finished.
    if (loops) playing.position = Wrap(playing.position, playing.sound->Length());
    if (playing.position >= playing.sound->Length()) playing.voice.LetRingOut();
  }
  std::erase_if(playing_, [](const Playing& playing) { return playing.position >= playing.sound->Length(); });
}

void AudioListener::OnLateFrame(float) { Speakers::SetListener(Object().Position(), Object().Rotation()); }

}  // namespace engine
