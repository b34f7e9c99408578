/*
 * Shows the countdown as a coroutine and fires GameStartEvent when it is over.
 */
#include "game/minigames/karting/karting_ui.h"

#include "engine/ui/visuals/label.h"

namespace game::OmraTeam::Minigames::Karting {
namespace {

const Registered<KartingUI, KartAudio> registered;

}  // namespace

void KartingUI::Describe(Schema<KartingUI>& schema) {
  using Self = KartingUI;
  schema.RequiredFields<&Self::countDownPanel, &Self::countdownText>();
  schema.Fields<&Self::countDownStart, &Self::countdownDelay, &Self::GameStartEvent>();
}

void KartingUI::CountdownTimer() {
  countDownPanel->SetActive(true);
  StartRoutine(Countdown());
}

Routine KartingUI::Countdown() {
  countdownText->SetEnabled(true);
  // With the defaults this shows 3, 2, 1 for a second each, then "Go!" for one more, so the event
  // fires after four seconds. A start of zero goes straight to "Go!".
  for (int shown = countDownStart; shown > 0; --shown) {
    countdownText->text = std::to_string(shown);
    co_await Seconds(countdownDelay);
  }
  countdownText->text = "Go!";
  co_await Seconds(countdownDelay);
  countdownText->SetEnabled(false);
  countDownPanel->SetActive(false);
  Log::Info("Countdown Complete! Start the game!");
  GameStartEvent.Invoke(Object());
}

}  // namespace game::OmraTeam::Minigames::Karting
