/*
 * Counts down an offer to revive and leads on to the fail panel when the time is up or a loaded
 * video is about to play. OnEnable restarts the count, OnFrame runs it, and both buttons go
 * through AskFor. The revival itself is not done here but follows from the reward of the video.
 */
#include "game/ui/revive_panel.h"

#include "game/services/ads/ads_manager.h"
#include "game/ui/offers/retry_with_powerup.h"
#include "game/ui/panel_support.h"

namespace game {
namespace {

constexpr float kOfferSeconds = 5;

const Registered<RevivePanel> registered;

}  // namespace

void RevivePanel::Describe(Schema<RevivePanel>& schema) {
  using Self = RevivePanel;
  schema.RequiredFields<&Self::counterText, &Self::counterFill, &Self::ReviveWithPowerUp, &Self::levelFailPanel>();
  schema.Operations<&Self::OnClickReviveButton, &Self::OnClickReviveWithPowerUpButton>();
}

void RevivePanel::OnEnable() {
  timer = kOfferSeconds;
  ReviveWithPowerUp->interactable = true;
}

void RevivePanel::OnFrame(float dt) {
  if (timer > 0) {
    timer -= dt;
    // Rounded to the nearest second: 4.6 reads 5, and 0.4 reads 0 though the offer still runs.
    counterText->text = std::to_string(std::lrint(timer));
    counterFill->SetFillAmount(timer / kOfferSeconds);
    return;
  }
  // Hiding the panel stops its frames, so what follows runs once per offer.
  GiveWayToFailPanel();
  RetryWithPowerup& retry = RetryWithPowerup::Instance();
  retry.ShowRetryPowerUps(retry.curPowerBtn);
  ReportLevelEvent("FailPanel", "Shown");
}

void RevivePanel::OnClickReviveButton() {
  ReportLevelEvent("FailPanel", "ReviveLevelClicked");
  AskFor(RewardsType::Revive);
}

void RevivePanel::OnClickReviveWithPowerUpButton() {
  ReportLevelEvent("RevivePanel", "ReviveLevelClicked");
  // Without a loaded ad the panel stays up, and this stops a second tap; OnEnable frees the button
  // again.
  ReviveWithPowerUp->interactable = false;
  AskFor(RewardsType::ReviveWithPowerUp);
}

void RevivePanel::AskFor(RewardsType reward) {
  // The fail panel waits behind the video, in case that is closed early.
  if (AdsManager::Instance().isAdLoaded(AdsManager::AdType::rAd, false)) GiveWayToFailPanel();
  AskForVideo(reward);
}

void RevivePanel::GiveWayToFailPanel() {
  Object().SetActive(false);
  Show(levelFailPanel);
}

}  // namespace game
