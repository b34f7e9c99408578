/*
 * Turns taps on an offer into calls to the popup it belongs to. OfferButton raises Chosen and then
 * calls Buy or WatchAd, which PowerBtn sends to the objective popup and RetryPowerBtn to the retry
 * panel.
 */
#include "game/ui/offers/power_btn.h"

#include "game/core/sound/sound_manager.h"
#include "game/ui/objectives/level_objective_with_powerup.h"
#include "game/ui/offers/objective_power_up_so.h"
#include "game/ui/offers/retry_with_powerup.h"

namespace game {
namespace {

const Registered<PowerBtn, RetryPowerBtn> registered;

}  // namespace

void OfferButton::Describe(Schema<OfferButton>& schema) {
  using Self = OfferButton;
  schema.RequiredFields<&Self::icon, &Self::cashBuyBtn, &Self::watchAdBtn, &Self::cashPrice>();
  schema.Operations<&Self::OnClickCashBuyBtn, &Self::OnClickWatchAdBtn, &Self::OnClickPowerUpBtn>();
}

void OfferButton::ShowCashBuyBtn() {
  Show(cashBuyBtn);
  Hide(watchAdBtn);
}

void OfferButton::ShowWatchAdBtn() {
  Hide(cashBuyBtn);
  Show(watchAdBtn);
}

void OfferButton::UpdateCashValue(const ObjPowerUp* powerup) {
  // No power-up shows a price of 0.
  cashPrice->text = std::to_string(powerup ? powerup->price : 0);
}

void OfferButton::OnClickCashBuyBtn() {
  // Must come before Buy: the listener that PowerUpOffers adds makes this offer the selected one,
  // and the purchase then pays for whatever is selected.
  Chosen.Raise();
  Buy();
}

void OfferButton::OnClickWatchAdBtn() {
  Chosen.Raise();
  WatchAd();
}

void OfferButton::OnClickPowerUpBtn(int) { SoundManager::Instance().PlaySoundEffect(SoundNames::UIClick, true); }

void PowerBtn::Buy() { LevelObjectiveWithPowerup::Instance().OnClickCashBuyBtn(); }

void PowerBtn::WatchAd() { LevelObjectiveWithPowerup::Instance().OnClickWatchAdBtn(); }

void RetryPowerBtn::Buy() { RetryWithPowerup::Instance().OnClickPowerupCashBuyBtn(); }

void RetryPowerBtn::WatchAd() { RetryWithPowerup::Instance().OnClickPowerupWatchAd(); }

}  // namespace game
