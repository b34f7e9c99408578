/*
 * Plays sounds through OpenAL from one fixed pool of sources, all kept in a Card that lives for
 * one run. Open makes the context and the pool; a Voice borrows a source in its first Update that
 * finds both a buffer and an idle source, adjusts it in later ones, and gives it back through
 * LetRingOut, which its destructor also calls. A returned source may still be playing, so it is
 * lent again only once it has stopped.
 */
#define AL_ALEXT_PROTOTYPES
#include "engine/audio/speakers.h"

#include <algorithm>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/sound.h"
#include "engine/audio/wav_file.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/base/log.h"
#include "engine/device/app_state.h"

namespace engine {
namespace {

constexpr std::size_t kSources = 48;

/// OpenAL's space is right-handed.
Vec3 ToAl(Vec3 v) { return {v.x, v.y, -v.z}; }

ALint StateOf(ALuint source) {
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

struct Card {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::filesystem::path bakedFolder;
  std::map<std::string, ALuint> buffers;  ///< 0 for a sound that could not be read.
  std::vector<ALuint> sources;
  std::vector<ALuint> released;  ///< Some may still be ringing out.

  // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
  // holds. The context must no longer be current when it is destroyed, and the device closes last.
  ~Card() {
    if (context) {
      alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
      for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  // The entry is stored as 0 before the file is read, so a sound that fails to load is logged once
  // and not read again at every Update.
  ALuint BufferOf(const Sound& sound) {
    const auto [entry, isNew] = buffers.try_emplace(sound.ContentName());
    if (!isNew) return entry->second;
    try {
      const std::vector<std::int16_t> samples = ReadWav(bakedFolder / (sound.ContentName() + ".wav"));
      alGenBuffers(1, &entry->second);
      // The size is in bytes: one second is 32000 samples, hence 64000. OpenAL copies them, so
      // `samples` may die here.
      alBufferData(entry->second, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * 2),
                   kSampleRate);
    } catch (const std::exception& error) {
      Log::Error("{} stays silent: {}", sound.DebugName(), error.what());
    }
    return entry->second;
  }

  /// 0 if all are busy.
  ALuint TakeSource() {
    const auto idle = std::ranges::find_if(released, [](ALuint source) { return StateOf(source) != AL_PLAYING; });
    if (idle == released.end()) return 0;
    const ALuint source = *idle;
    released.erase(idle);
    return source;
  }
};

PerRun<Card> card;

// Exists() comes first because `->` would make a new Card, for instance for a Voice that dies
// after the run has ended.
bool IsOpen() { return card.Exists() && card->context; }

}  // namespace

Speakers::Voice::~Voice() {
  if (source_ != 0 && IsOpen()) alSourceStop(source_);
  LetRingOut();
}

void Speakers::Voice::Update(const Sound& sound, const Settings& settings) {
  if (!IsOpen()) return;
  const bool isNew = source_ == 0;
  if (isNew) {
    const ALuint buffer = card->BufferOf(sound);
    source_ = buffer == 0 ? 0 : card->TakeSource();
    if (source_ == 0) return;
    // A reused source may be stopped or paused. Rewinding makes it AL_INITIAL, in which its buffer
    // may be changed and from which the end of this method starts it.
    alSourceRewind(source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source_, AL_SEC_OFFSET, settings.seconds);
  }
  const Vec3 place = ToAl(settings.place);
  alSourcef(source_, AL_GAIN, settings.gain);
  alSourcef(source_, AL_PITCH, settings.pitch);
  alSourcei(source_, AL_LOOPING, settings.loop);
  // Without a range, the place is read relative to the listener and so moves along with it.
  alSourcei(source_, AL_SOURCE_RELATIVE, settings.range <= 0);
  // The linear model divides by this less the reference distance, which is 1 by default, so it
  // must stay above that: a range of 0.5 becomes 2.
  alSourcef(source_, AL_MAX_DISTANCE, std::max(settings.range, 2.0f));
  alSourcefv(source_, AL_POSITION, &place.x);
  if (settings.paused) {
    alSourcePause(source_);
  } else if (const ALint state = StateOf(source_); state == AL_INITIAL || state == AL_PAUSED) {
    alSourcePlay(source_);
  }
}

void Speakers::Voice::LetRingOut() {
  if (source_ != 0 && IsOpen()) card->released.push_back(source_);
  // With 0 here, the destructor neither stops the source nor returns it a second time.
  source_ = 0;
}

void Speakers::Open(const std::filesystem::path& bakedFolder) {
  card->bakedFolder = bakedFolder;
  card->device = alcOpenDevice(nullptr);
  if (card->device) card->context = alcCreateContext(card->device, nullptr);
  if (!card->context) return Log::Info("There is no sound device, so the game plays in silence");

  alcMakeContextCurrent(card->context);
  alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
  card->sources.resize(kSources);
  alGenSources(kSources, card->sources.data());
  card->released = card->sources;
  AppState::BackgroundChanged.Add([](bool away) { (away ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(card->device); });
}

void Speakers::SetListener(Vec3 position, Quat rotation) {
  if (!IsOpen()) return;
  const Vec3 place = ToAl(position);
  // OpenAL reads six floats from here, forward and then up, so the two must lie side by side in
  // this order.
  const Vec3 axes[] = {ToAl(rotation * kForward), ToAl(rotation * kUp)};
  alListenerfv(AL_POSITION, &place.x);
  alListenerfv(AL_ORIENTATION, &axes[0].x);
}

}  // namespace engine
