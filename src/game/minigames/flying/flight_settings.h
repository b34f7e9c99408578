#pragma once

#include "game/core/prelude.h"

namespace game::OmraTeam::Minigames::Flying {

/// The flight's pause button and its card, with the minigames' own switches for sound, music and vibration.
class FlightSettings : public Component {
 public:
  static void Describe(Schema<FlightSettings>& schema);

  Ref<SceneObject> pauseButton;
  Ref<SceneObject> pausePanel;
  Ref<SceneObject> soundOn;
  Ref<SceneObject> soundOff;
  Ref<SceneObject> musicOn;
  Ref<SceneObject> musicOff;
  Ref<SceneObject> vibrationOn;
  Ref<SceneObject> vibrationOff;

  /// Holds the run, or the start of a run that is still gliding in, and shows the card.
  void PauseRun();
  void ResumeRun();
  /// Shows each switch as the saved setting stands.
  void RefreshSwitches();

 private:
  void OnEnable() override;
  void OnFrame(float dt) override;
};

}  // namespace game::OmraTeam::Minigames::Flying
