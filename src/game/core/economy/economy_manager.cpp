/*
 * Changes the saved coin and gem balances, keeps their counters in step, and runs the two panels
 * that offer more. Opening a panel stops the game clock, and declining or being paid starts it
 * again. A payout comes either from a trade, at once, or from a video, later, when
 * AdsManager::rewardUser reports the reward. Both routes end in PayOutCoins or PayOutGems, which
 * hide the panel's buttons, play the particles and add the amount.
 */
#include "game/core/economy/economy_manager.h"

#include "game/core/saved/userprefs.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/panel_support.h"
#include "game/ui/toast.h"

namespace game {
namespace {

// The same rate holds both ways: 100 of one currency buys 200 of the other.
constexpr int kTradePays = 200;
constexpr int kTradeCosts = 100;

const Registered<EconomyManager> registered;

// Drops any fraction, so the next change saves a whole number.
int Coins() { return static_cast<int>(Userprefs::GetCurrency()); }

int Gems() { return static_cast<int>(Userprefs::GetGems()); }

}  // namespace

void EconomyManager::Describe(Schema<EconomyManager>& schema) {
  using Self = EconomyManager;
  // Brings in the base's isDontDestroy, which would otherwise not be part of this schema.
  schema.Extends<GenericSingleton>();
  schema.RequiredFields<&Self::CoinBanner, &Self::GemBanner, &Self::CoinImage, &Self::GemImage, &Self::CoinAmountText,
                        &Self::GemAmountText, &Self::cashContainer, &Self::gemContainer, &Self::targetCash,
                        &Self::targetGem, &Self::originalCoinPosition, &Self::originalGemPosition, &Self::cashIcon,
                        &Self::cashText, &Self::CoinParticle>();
  schema.RequiredFields<&Self::getCoinsPanel, &Self::getGemsPanel, &Self::watchAdBtnCoins, &Self::gemsBtn,
                        &Self::NoThanksBtnCoins, &Self::watchAdBtnGems, &Self::coinsBtn, &Self::NoThanksBtnGems,
                        &Self::coinParticle, &Self::gemParticle>();
  schema.Operations<&Self::DeactivateParticle, &Self::OnParticleSound, &Self::OnClickPlusCoins, &Self::OnClickPlusGems,
                    &Self::GetCoinsByWatchingAd, &Self::GetGemsByWatchingAd, &Self::GetCoinsBySpendingGems,
                    &Self::GetGemsBySpendingCoins, &Self::OnClickNoThanksCoins, &Self::OnClickNoThanksGems,
                    &Self::DisableCoinsPanelBtns, &Self::EnableCoinsPanelBtns, &Self::DisableGemsPanelBtns,
                    &Self::EnableGemsPanelBtns, &Self::PauseGameTime, &Self::ResumeGameTime>();
}

// Both handlers hear every reward, and each acts only on its own type, so one report pays from one
// panel at most.
void EconomyManager::OnEnable() {
  WhileEnabled(AdsManager::rewardUser, &EconomyManager::OnAdWatchedForCoins);
  WhileEnabled(AdsManager::rewardUser, &EconomyManager::OnAdWatchedForGems);
}

// The time scale is shared by the whole game, so a wallet that goes away with a panel open would
// leave the next scene frozen. The flag keeps this from ending a pause that the wallet did not
// start.
void EconomyManager::OnDisable() {
  if (isTimePaused_) ResumeGameTime();
}

void EconomyManager::PauseGameTime() {
  isTimePaused_ = true;
  Clock::SetTimeScale(0);
}

// Goes to speed 1, whatever the speed was before the pause.
void EconomyManager::ResumeGameTime() {
  isTimePaused_ = false;
  Clock::SetTimeScale(1);
}

void EconomyManager::OnStart() {
  InitCoinText();
  InitGemText();
}

float EconomyManager::GetCurrencyCoins() const { return Userprefs::GetCurrency(); }

// The amount is a signed change, not a new balance: with 150 coins, -100 shows and saves 50. No
// lower limit is applied here.
void EconomyManager::UpdateCoinText(int amount) {
  const int balance = Coins() + amount;
  Tween::KillAll(CoinAmountText);  // It may still be counting towards an older balance.
  CoinAmountText->text = std::to_string(balance);
  Userprefs::SaveCurrency(balance);
}

void EconomyManager::UpdateGemText(int amount) {
  // Saved first, because InitGemText reads the balance back from the save.
  Userprefs::SaveGems(Gems() + amount);
  InitGemText();
}

void EconomyManager::InitCoinText() { CoinAmountText->text = std::to_string(Coins()); }

void EconomyManager::InitGemText() { GemAmountText->text = std::to_string(Gems()); }

void EconomyManager::PlayCoinTrail(Ref<PanelParticles> trail) {
  PlayEffectSound(SoundNames::CoinSpread);
  ShowAfresh(trail);
  // An earlier bob is brought to its end, so that the new one does not start from the middle of a
  // swing.
  Tween::CompleteAll(cashIcon);
  // Eight yoyo loops are four trips out and back, so the icon finishes where it began. An odd
  // number would leave it displaced.
  tween::MoveLocal(cashIcon, tween::Axis::Y, 25, 0.08f).Loops(8, LoopType::Yoyo).Delay(1);
}

// An empty target keeps the attractor that is already set.
void EconomyManager::CoinConsumeEffect(Ref<Transform> target) {
  if (target) CoinParticle->attractor = target;
  ShowAfresh(CoinParticle);
}

void EconomyManager::OnParticleSound() { PlayEffectSound(SoundNames::CoinCollectTick); }

// Hiding the other panel keeps the two from being open together, as they share one pause.
void EconomyManager::OnClickPlusCoins() {
  Show(getCoinsPanel);
  Hide(getGemsPanel);
  PauseGameTime();
}

void EconomyManager::OnClickPlusGems() {
  Show(getGemsPanel);
  Hide(getCoinsPanel);
  PauseGameTime();
}

void EconomyManager::OnClickNoThanksCoins() {
  Hide(getCoinsPanel);
  ResumeGameTime();
}

void EconomyManager::OnClickNoThanksGems() {
  Hide(getGemsPanel);
  ResumeGameTime();
}

// Nothing is paid yet: the coins come when OnAdWatchedForCoins receives FreeCoins.
void EconomyManager::GetCoinsByWatchingAd() { AskForVideo(RewardsType::FreeCoins); }

void EconomyManager::GetGemsByWatchingAd() { AskForVideo(RewardsType::FreeGems); }

void EconomyManager::OnAdWatchedForCoins(RewardsType reward) {
  if (reward == RewardsType::FreeCoins) PayOutCoins();
}

void EconomyManager::OnAdWatchedForGems(RewardsType reward) {
  if (reward == RewardsType::FreeGems) PayOutGems();
}

// The price is taken before the payout: 130 gems become 30, and 200 coins are added. With 99 gems
// only the toast appears, and the panel and the pause stay as they are.
void EconomyManager::GetCoinsBySpendingGems() {
  if (Gems() < kTradeCosts) return Toast::current().Show("Not enough Gems!");
  ConsumeGems(kTradeCosts);
  PayOutCoins();
}

void EconomyManager::GetGemsBySpendingCoins() {
  if (Coins() < kTradeCosts) return Toast::current().Show("Not enough Coins!");
  ConsumeCoins(kTradeCosts);
  PayOutGems();
}

// The buttons go first, so that the offer cannot be pressed again while the coins fly. The panel
// object itself is not hidden here.
void EconomyManager::PayOutCoins() {
  DisableCoinsPanelBtns();
  coinParticle->attractor = GetCoinImageTransform();
  ShowAfresh(coinParticle);
  AddCoins(kTradePays);
}

void EconomyManager::PayOutGems() {
  DisableGemsPanelBtns();
  gemParticle->attractor = GetGemImageTransform();
  ShowAfresh(gemParticle);
  AddGems(kTradePays);
}

// Also restarts the clock, and PayOutCoins depends on that, having no other step that ends the
// pause.
void EconomyManager::DisableCoinsPanelBtns() {
  ResumeGameTime();
  Hide(watchAdBtnCoins, gemsBtn, NoThanksBtnCoins);
}

void EconomyManager::EnableCoinsPanelBtns() {
  ResumeGameTime();
  Show(watchAdBtnCoins, gemsBtn, NoThanksBtnCoins);
}

void EconomyManager::DisableGemsPanelBtns() {
  ResumeGameTime();
  Hide(watchAdBtnGems, coinsBtn, NoThanksBtnGems);
}

void EconomyManager::EnableGemsPanelBtns() {
  ResumeGameTime();
  Show(watchAdBtnGems, coinsBtn, NoThanksBtnGems);
}

}  // namespace game
