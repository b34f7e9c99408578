#pragma once

#include "game/core/prelude.h"

namespace engine {
class AudioSource;
class Label;
class ParticleSystem;
}  // namespace engine

namespace game::OmraTeam::Minigames::Flying {

enum class SoundType { BG, Flying, MiniCrash, Crash, Coin, Boost, HammerCollect, HammerUse, Magnet };

/// The flight's sounds, under the minigames' own settings.
class SFXManager : public Component {
 public:
  static void Describe(Schema<SFXManager>& schema);

  static inline PerRun<Ref<SFXManager>> instance;

  Ref<AudioSource> _bg;
  Ref<AudioSource> _flying;
  Ref<AudioSource> _miniCrash;
  Ref<AudioSource> _crash;
  Ref<AudioSource> _collectPowerUp;
  Ref<AudioSource> _click;
  Ref<AudioSource> _boost;
  Ref<AudioSource> _coinCollect;
  Ref<AudioSource> _magnet;

  static bool Sound();
  static void SetSound(bool on);
  static bool Music();
  static void SetMusic(bool on);
  static bool Vibration();
  static void SetVibration(bool on);

  void Play(SoundType type);
  void Stop(SoundType type);
  /// Eases the engine's hum toward `volume`, within 0.2..0.5.
  void Flying(float volume);
  void Click();
  /// Switched off, it also hushes what is playing.
  void ToggleSound();
  void ToggleMusic() { SetMusic(!Music()); }
  void ToggleVibration() { SetVibration(!Vibration()); }

 private:
  void OnCreate() override;
};

/// A coin counter of its own, apart from the wallet.
class CoinsManager : public Component {
 public:
  static void Describe(Schema<CoinsManager>& schema);

  static inline PerRun<Ref<CoinsManager>> instance;

  Ref<SceneObject> _label;
  Ref<Label> _coinAmount;
  Ref<ParticleSystem> _coinsParticles;
  int _coins2Add = 0;

  static int Coins();
  static void SetCoins(int coins);

  void AddCoins(int amount);
  void DeductCoins(int amount);
  void OnParticleAttracted();

 private:
  void OnCreate() override;
  void OnStart() override;
  void ShowLabel();
  void Hide();
  void Refresh();
};

}  // namespace game::OmraTeam::Minigames::Flying
