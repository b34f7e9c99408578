/*
 * Offers two ways to retry a failed level with a power-up. Coins are paid at once, then the
 * overlay covers the panel and the retry waits for OnCoinsEffectComplete. A video only sends a
 * request, and RetryReward goes on when the reward arrives. Either way PowerUpOffers holds the
 * selection.
 */
#include "game/ui/offers/retry_with_powerup.h"

#include "game/services/ads/ads_manager.h"
#include "game/ui/offers/power_up_offers.h"
#include "game/ui/panel_support.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

const Registered<RetryWithPowerup> registered;

}  // namespace

void RetryWithPowerup::Describe(Schema<RetryWithPowerup>& schema) {
  schema.Extends<GenericSingleton>();
  schema.RequiredFields<&RetryWithPowerup::offers, &RetryWithPowerup::purchaseOverlay>();
  schema.Operations<&RetryWithPowerup::OnCoinsEffectComplete>();
}

void RetryWithPowerup::OnEnable() { WhileEnabled(AdsManager::rewardUser, &RetryWithPowerup::RetryReward); }

void RetryWithPowerup::ShowPowerupBtns() { ShowRetryPowerUps(curPowerBtn); }

void RetryWithPowerup::ShowRetryPowerUps(int index) {
  curPowerBtn = index;
  offers->Deal();
}

void RetryWithPowerup::OnClickPowerupCashBuyBtn() {
  ReportPanelEvent("FailPanel", "ClickBuyCoin");
  PlayEffectSound(SoundNames::UIClick);
  if (offers->BuySelected()) Show(purchaseOverlay);
}

void RetryWithPowerup::OnCoinsEffectComplete() { UIManager::Instance().RetryLevelCallbackFail(); }

void RetryWithPowerup::OnClickPowerupWatchAd() {
  ReportPanelEvent("FailPanel", "WatchAdClicked");
  PlayEffectSound(SoundNames::UIClick);
  AskForVideo(RewardsType::RetryWithPowerup);
}

// The event also carries rewards asked for elsewhere, so the type is tested first; otherwise
// another video's reward would equip the offer and retry the level.
void RetryWithPowerup::RetryReward(RewardsType reward) {
  if (reward == RewardsType::RetryWithPowerup && offers->EquipSelected())
    UIManager::Instance().RetryLevelCallbackFail();
}

}  // namespace game
