#pragma once

#include "game/core/prelude.h"

namespace engine {
class AudioSource;
}

namespace game::OmraTeam::Minigames::Karting {

class PlayerController;

/// The kart's engine hum, which follows its speed, and its one-shot effects.
class ArcadeEngineAudio : public Component {
 public:
  static void Describe(Schema<ArcadeEngineAudio>& schema);

  Ref<AudioSource> StartSound;
  Ref<AudioSource> IdleSound;
  Ref<AudioSource> RunningSound;
  Ref<AudioSource> Drift;
  float RunningSoundMaxVolume = 1;
  float RunningSoundMaxPitch = 1;
  Ref<AudioSource> jumpSource;
  Ref<AudioSource> swipeSource;
  Ref<AudioSource> crashSource;
  Ref<AudioSource> coinSource;
  Ref<AudioSource> boostSource;
  Ref<AudioSource> magnetSource;
  Ref<PlayerController> arcadeKart;
  bool _sound = true;

  /// The minigames' own settings, apart from the game's.
  static bool Sound();
  static void SetSound(bool on);
  static bool Music();
  static void SetMusic(bool on);

  void Jump();
  void Swipe();
  void Crash();
  void CoinCollect();
  void Boost();
  void Magnet();

  static constexpr float kIdleVolume = 0.6f;

 private:
  void OnCreate() override;
  void OnFrame(float dt) override;
};

/// Plays a source from its start.
void Restart(const Ref<AudioSource>& source);

}  // namespace game::OmraTeam::Minigames::Karting
