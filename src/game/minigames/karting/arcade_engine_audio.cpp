/*
 * Turns the kart's speed into volume and pitch for its idle, running and drift sources, and
 * replays one-shot effects on request. OnCreate finds the kart and copies the sound setting;
 * OnFrame then reads the kart's public state and sets levels, without starting any source itself.
 * The idle sound fades out as the running sound grows.
 */
#include "game/minigames/karting/arcade_engine_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/device/preferences.h"
#include "engine/physics/rigidbody.h"
#include "game/minigames/karting/player_controller.h"

namespace game::OmraTeam::Minigames::Karting {
namespace {

const Registered<ArcadeEngineAudio> registered;

constexpr float kQuietest = 0.1f;
constexpr float kLowestPitch = 0.3f;

bool IsOn(std::string_view key) { return Preferences::Current().GetInt(key, 1) == 1; }

void SetOn(std::string_view key, bool on) { Preferences::Current().SetInt(key, on ? 1 : 0); }

void SetVolume(const Ref<AudioSource>& source, float volume) {
  if (source) source->volume = volume;
}

}  // namespace

void Restart(const Ref<AudioSource>& source) {
  if (!source) return;
  // Stopping first rewinds a source that is still playing, so quick repeats are each heard from
  // the beginning.
  source->Stop();
  source->Play();
}

void ArcadeEngineAudio::Describe(Schema<ArcadeEngineAudio>& schema) {
  using Self = ArcadeEngineAudio;
  schema.Fields<&Self::StartSound, &Self::IdleSound, &Self::RunningSound, &Self::Drift, &Self::RunningSoundMaxVolume,
                &Self::RunningSoundMaxPitch>();
  schema.Fields<&Self::jumpSource, &Self::swipeSource, &Self::crashSource, &Self::coinSource, &Self::boostSource,
                &Self::magnetSource, &Self::arcadeKart>();
  schema.Operations<&Self::Jump, &Self::Swipe, &Self::Crash, &Self::CoinCollect, &Self::Boost, &Self::Magnet>();
}

bool ArcadeEngineAudio::Sound() { return IsOn("Sound"); }
void ArcadeEngineAudio::SetSound(bool on) { SetOn("Sound", on); }
bool ArcadeEngineAudio::Music() { return IsOn("Music"); }
void ArcadeEngineAudio::SetMusic(bool on) { SetOn("Music", on); }

void ArcadeEngineAudio::Jump() { Restart(jumpSource); }
void ArcadeEngineAudio::Swipe() { Restart(swipeSource); }
void ArcadeEngineAudio::Crash() { Restart(crashSource); }
void ArcadeEngineAudio::CoinCollect() { Restart(coinSource); }
void ArcadeEngineAudio::Boost() { Restart(boostSource); }
void ArcadeEngineAudio::Magnet() { Restart(magnetSource); }

void ArcadeEngineAudio::OnCreate() {
  // Copied once, so the frame update reads a member rather than the preference store.
  _sound = Sound();
  arcadeKart = Object().GetComponentInParent<PlayerController>();
}

void ArcadeEngineAudio::OnFrame(float) {
  float speed = 0;
  if (arcadeKart && arcadeKart->canMove && _sound) {
    speed = arcadeKart->forwardSpeed;
    const bool drifts = arcadeKart->isSliding && arcadeKart->isGrounded;
    // Drift is heard while sliding on the ground, as loud as the actual velocity is relative to
    // maxSpeed.
    SetVolume(Drift, drifts ? glm::length(arcadeKart->rb->Velocity()) / arcadeKart->maxSpeed : 0);
    // With a maximum of 1 and a speed of 0.5, this is 0.1 + 0.9 * 0.6 = 0.64; full volume is
    // reached at about 0.83.
    SetVolume(RunningSound, kQuietest + (RunningSoundMaxVolume - kQuietest) * Clamp01(1.2f * speed));
    if (RunningSound) {
      // A slow sine of up to 0.1 either way keeps the pitch from sounding flat at a steady speed.
      const float wobble = 0.1f * std::sin(static_cast<float>(Clock::Time(TimeBase::Game)));
      RunningSound->pitch = kLowestPitch + (RunningSoundMaxPitch - kLowestPitch) * Clamp01(speed + wobble);
    }
  } else if (arcadeKart) {
    SetVolume(Drift, 0);
    SetVolume(RunningSound, 0);
  }
  // Idle fades quickly: 0.6 at rest, 0.36 at speed 0.1, and silent from 0.25 upward.
  SetVolume(IdleSound, kIdleVolume * (1 - Clamp01(4 * speed)));
}

}  // namespace game::OmraTeam::Minigames::Karting
