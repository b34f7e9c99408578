/*
 * Connects the pause card to the live run. Each frame decides whether the pause button shows,
 * pausing and resuming pass the state to GameManager and hold or continue the flying sound, and
 * the switches are redrawn from SFXManager's settings. The run and the sound manager are looked up
 * on each use, as either may be absent.
 */
#include "game/minigames/flying/flight_settings.h"

#include "engine/audio/audio_source.h"
#include "game/minigames/flying/game_manager.h"
#include "game/minigames/flying/sfx_manager.h"
#include "game/ui/widgets.h"

namespace game::OmraTeam::Minigames::Flying {
namespace {

const Registered<FlightSettings> registered;

void ShowSwitch(bool on, const Ref<SceneObject>& shownOn, const Ref<SceneObject>& shownOff) {
  SetShown(on, shownOn);
  SetShown(!on, shownOff);
}

// Empty when there is no sound manager, so callers test the result before using it.
Ref<AudioSource> Hum() {
  const Ref<SFXManager> sounds = *SFXManager::instance;
  return sounds ? sounds->_flying : Ref<AudioSource>();
}

}  // namespace

void FlightSettings::Describe(Schema<FlightSettings>& schema) {
  using Self = FlightSettings;
  schema.RequiredFields<&Self::pauseButton, &Self::pausePanel>();
  schema.Fields<&Self::soundOn, &Self::soundOff, &Self::musicOn, &Self::musicOff, &Self::vibrationOn,
                &Self::vibrationOff>();
  schema.Operations<&Self::PauseRun, &Self::ResumeRun, &Self::RefreshSwitches>();
}

void FlightSettings::OnEnable() {
  Hide(pausePanel);
  RefreshSwitches();
}

void FlightSettings::OnFrame(float) {
  // The button is there from the glide in until the finish or a crash.
  const Ref<GameManager> run = *GameManager::instance;
  SetShown(run && !run->isGameOver && !pausePanel->IsActive(), pauseButton);
}

void FlightSettings::PauseRun() {
  const Ref<GameManager> run = *GameManager::instance;
  if (!run || run->isGameOver) return;
  // Also works during the glide in: the run then does not begin when the glide ends, and
  // ResumeRun's SetGamePaused(false) begins it.
  run->SetGamePaused(true);
  if (const Ref<AudioSource> hum = Hum()) hum->Pause();
  RefreshSwitches();
  Show(pausePanel);
  Hide(pauseButton);
}

void FlightSettings::ResumeRun() {
  // Hidden before the checks, so the card closes even if the run is over or gone.
  Hide(pausePanel);
  const Ref<GameManager> run = *GameManager::instance;
  if (!run || run->isGameOver) return;
  if (const Ref<AudioSource> hum = Hum()) hum->Resume();
  run->SetGamePaused(false);
}

void FlightSettings::RefreshSwitches() {
  ShowSwitch(SFXManager::Sound(), soundOn, soundOff);
  ShowSwitch(SFXManager::Music(), musicOn, musicOff);
  ShowSwitch(SFXManager::Vibration(), vibrationOn, vibrationOff);
}

}  // namespace game::OmraTeam::Minigames::Flying
