/*
 * Runs the card's countdown and raises its events, redrawing the display on each frame until time
 * is up.
 */
#include "providers/local/ad_card.h"

namespace providers {
namespace {

const engine::Registered<AdCard> registered;

}  // namespace

void AdCard::Describe(engine::Schema<AdCard>& schema) {
  using Self = AdCard;
  schema.RequiredFields<&Self::seconds, &Self::countdown, &Self::progress, &Self::whileRunning, &Self::whenFinished>();
  schema.Operations<&Self::ClickAd, &Self::CloseAd>();
}

void AdCard::CloseAd() {
  Object().SetActive(false);
  Object().Destroy();
  Closed.Raise();
}

void AdCard::OnFrame(float) {
  // Stops the clock at the end, so Finished is raised only once.
  if (IsFinished()) return;
  shownFor_ += engine::Clock::RealDelta();
  ShowTime();
  if (IsFinished()) Finished.Raise();
}

void AdCard::ShowTime() {
  // Rounded up, so 0 appears only at the end: 1.2 seconds into 5, the label reads 4 and the bar
  // stands at 0.24.
  countdown->text = std::to_string(static_cast<int>(std::ceil(seconds - shownFor_)));
  progress->SetFillAmount(shownFor_ / seconds);
  whileRunning->SetActive(!IsFinished());
  whenFinished->SetActive(IsFinished());
}

}  // namespace providers
