#pragma once

#include "engine/content/operations.h"
#include "game/core/prelude.h"

namespace engine {
class Label;
}

namespace game::OmraTeam::Minigames::Karting {

/// The kart run's screen: counts down to "Go!" and then lets the kart drive.
class KartingUI : public Component {
 public:
  static void Describe(Schema<KartingUI>& schema);

  Ref<SceneObject> countDownPanel;
  Ref<Label> countdownText;
  int countDownStart = 3;
  float countdownDelay = 1;
  OperationList GameStartEvent;

  void CountdownTimer();

 private:
  Routine Countdown();
};

/// The kart's sound sources carry no behaviour of their own.
class KartAudio : public Component {
 public:
  static void Describe(Schema<KartAudio>&) {}
};

}  // namespace game::OmraTeam::Minigames::Karting
