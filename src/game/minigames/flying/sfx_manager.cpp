/*
 * Plays the flight's sounds subject to a stored on/off setting, and keeps a coin count in the same
 * preference store. Callers name a sound to Play, while the engine hum has its own method that is
 * called repeatedly to ease the volume. Coins take two steps: AddCoins emits particles, and the
 * saved count rises as OnParticleAttracted reports them one by one. Both managers publish
 * themselves through a per-run instance set in OnCreate.
 */
#include "game/minigames/flying/sfx_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/device/preferences.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/visuals/label.h"

namespace game::OmraTeam::Minigames::Flying {
namespace {

const Registered<SFXManager, CoinsManager> registered;

constexpr float kHumEase = 0.05f;
constexpr float kQuietHum = 0.2f;
constexpr float kLoudHum = 0.5f;
constexpr float kLabelSeconds = 2;

// A key that was never saved reads as 1, so a new player starts with the setting on.
bool IsOn(std::string_view key) { return Preferences::Current().GetInt(key, 1) == 1; }
void SetOn(std::string_view key, bool on) { Preferences::Current().SetInt(key, on ? 1 : 0); }

void PlayIfSet(const Ref<AudioSource>& source) {
  if (source) source->Play();
}

}  // namespace

void SFXManager::Describe(Schema<SFXManager>& schema) {
  using Self = SFXManager;
  schema.Fields<&Self::_bg, &Self::_flying, &Self::_miniCrash, &Self::_crash, &Self::_collectPowerUp, &Self::_click,
                &Self::_boost, &Self::_coinCollect, &Self::_magnet>();
  schema.Operations<&Self::Click, &Self::ToggleSound, &Self::ToggleMusic, &Self::ToggleVibration>();
}

bool SFXManager::Sound() { return IsOn("Sound"); }
void SFXManager::SetSound(bool on) { SetOn("Sound", on); }
bool SFXManager::Music() { return IsOn("Music"); }
void SFXManager::SetMusic(bool on) { SetOn("Music", on); }
bool SFXManager::Vibration() { return IsOn("Vibration"); }
void SFXManager::SetVibration(bool on) { SetOn("Vibration", on); }

void SFXManager::OnCreate() {
  // A second manager destroys its own object and returns before the assignment, so the first one
  // stays published.
  if (*instance && *instance != this) return Object().Destroy();
  *instance = this;
}

void SFXManager::Play(SoundType type) {
  if (!Sound()) return;
  switch (type) {
    case SoundType::BG:
      return PlayIfSet(_bg);
    case SoundType::MiniCrash:
      return PlayIfSet(_miniCrash);
    case SoundType::Crash:
      // The boost sound may still be running at the crash, so it is cut off before the crash is
      // heard.
      if (_boost && _boost->IsPlaying()) _boost->Stop();
      return PlayIfSet(_crash);
    case SoundType::Coin:
    case SoundType::HammerCollect:
      return PlayIfSet(_coinCollect);
    case SoundType::Boost:
      return PlayIfSet(_boost);
    case SoundType::Magnet:
      return PlayIfSet(_magnet);
    case SoundType::Flying:
    // The hum is started and levelled by Flying(), not here; using a hammer makes no sound.
    case SoundType::HammerUse:
      return;
  }
}

void SFXManager::Stop(SoundType type) {
  if (type == SoundType::MiniCrash && _miniCrash) _miniCrash->Stop();
}

void SFXManager::Flying(float volume) {
  if (!Sound() || !_flying) return;
  if (!_flying->IsPlaying()) _flying->Play();
  // Moves 5% of the remaining gap per call, so the pace depends on how often it is called. From
  // 0.2 toward 0.5, one call gives 0.2 + 0.3 * 0.05 = 0.215.
  _flying->volume = std::clamp(_flying->volume + (volume - _flying->volume) * kHumEase, kQuietHum, kLoudHum);
}

void SFXManager::ToggleSound() {
  SetSound(!Sound());
  // Switching on starts nothing by itself; sources are heard again at their next Play.
  if (Sound()) return;
  for (const Ref<AudioSource>& source :
       {_bg, _flying, _miniCrash, _crash, _collectPowerUp, _click, _boost, _coinCollect, _magnet}) {
    if (source) source->Stop();
  }
}

void SFXManager::Click() {
  if (Sound()) PlayIfSet(_click);
}

void CoinsManager::Describe(Schema<CoinsManager>& schema) {
  using Self = CoinsManager;
  schema.Fields<&Self::_label, &Self::_coinAmount, &Self::_coinsParticles>();
  schema.Operations<&Self::AddCoins, &Self::DeductCoins, &Self::OnParticleAttracted>();
}

// A player with no saved count starts with 5 coins.
int CoinsManager::Coins() { return Preferences::Current().GetInt("Coins", 5); }
void CoinsManager::SetCoins(int coins) { Preferences::Current().SetInt("Coins", coins); }

void CoinsManager::OnCreate() {
  if (*instance && *instance != this) return Object().Destroy();
  *instance = this;
}

void CoinsManager::OnStart() {
  Refresh();
  ShowLabel();
}

void CoinsManager::AddCoins(int amount) {
  SetActiveIfSet(_label, true);
  // Counts coins still in flight; the saved total is not touched until they arrive.
  _coins2Add += amount;
  if (_coinsParticles) _coinsParticles->Emit(amount);
}

void CoinsManager::DeductCoins(int amount) {
  SetCoins(Coins() - amount);
  Refresh();
}

void CoinsManager::OnParticleAttracted() {
  SetCoins(Coins() + 1);
  Refresh();
  // After AddCoins(3) the count runs 3, 2, 1, 0, and the last arrival starts the label's
  // two-second timer.
  if (--_coins2Add == 0) ShowLabel();
}

void CoinsManager::ShowLabel() {
  SetActiveIfSet(_label, true);
  // Drops a hide that is already pending, which would otherwise cut the new two seconds short.
  CancelCall<&CoinsManager::Hide>();
  CallLater<&CoinsManager::Hide>(kLabelSeconds);
}

void CoinsManager::Hide() { SetActiveIfSet(_label, false); }

void CoinsManager::Refresh() {
  if (_coinAmount) _coinAmount->text = std::to_string(Coins());
}

}  // namespace game::OmraTeam::Minigames::Flying
