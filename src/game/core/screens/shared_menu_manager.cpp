/*
 * Puts the fade and the loading panel of ScreenCover over the menus, and moves and refreshes the
 * wallet's display. It keeps no balances of its own: the amounts come from Userprefs, and the
 * label and the places from EconomyManager. The no-ads offer follows the banner's events.
 */
#include "game/core/screens/shared_menu_manager.h"

#include "engine/device/app_state.h"
#include "game/core/economy/economy_manager.h"
#include "game/core/game_manager.h"
#include "game/core/saved/userprefs.h"
#include "game/progression/rewards/tr_reward_manager.h"
#include "game/services/ads/ads_manager.h"

namespace game {
namespace {

const Registered<SharedMenuManager> registered;

void Slide(Ref<SceneObject> container, Rect& place) {
  tween::Move(container, Vec3(place.ScreenPosition(), 0), 0.5f).WithEase(Ease::Linear);
}

}  // namespace

void SharedMenuManager::Describe(Schema<SharedMenuManager>& schema) {
  using Self = SharedMenuManager;
  schema.Extends<GenericSingleton>();
  schema.Extends<ScreenCover>();
  schema.RequiredFields<&Self::loadingBg>();
  schema.Fields<&Self::noAdsBannerOffer, &Self::trophyRoadPanel, &Self::abilityPanel, &Self::questsPanel>();
}

void SharedMenuManager::OnEnable() {
  WhileEnabled(AdsManager::onBannerShow, [this] { SetActiveIfSet(noAdsBannerOffer, true); });
  WhileEnabled(AdsManager::onBannerHidden, [this] { SetActiveIfSet(noAdsBannerOffer, false); });
}

void SharedMenuManager::OnStart() {
  *AppState::targetFrameRate = GameManager::kFrameRate;
  CashUpdate();
}

void SharedMenuManager::FadeOutScreen(std::function<void()> callback, float seconds) {
  Log::Info("OT >> Fade Screen");
  FadeThroughBlack(std::move(callback), seconds);
}

// The seconds only set the pace of the bar; a blocking panel stays up after its five.
void SharedMenuManager::LoadingScreen(bool isBlocking) { OpenLoadingPanel(*loadingBg, isBlocking ? 5 : 3, isBlocking); }

void SharedMenuManager::CashUpdate() {
  const Ref<Label> counter = EconomyManager::Instance().cashText;
  if (!counter) return;
  // Read twice, for the typing and again at its end. If the balance is 100 at the call and 50
  // coins arrive meanwhile, the label types 100 and then becomes 150.
  const auto balance = [] { return fmt::to_string(Userprefs::GetCurrency()); };
  // Coins that come or go meanwhile must not be typed over for good.
  tween::Text(counter, balance(), 1.5f).Delay(0.5f).OnComplete([counter, balance] { counter->text = balance(); });
}

void SharedMenuManager::AnimateEconomyAway() {
  const EconomyManager& wallet = EconomyManager::Instance();
  Slide(wallet.cashContainer, *wallet.targetCash);
  Slide(wallet.gemContainer, *wallet.targetGem);
}

void SharedMenuManager::AnimateEconomyBack() {
  const EconomyManager& wallet = EconomyManager::Instance();
  Slide(wallet.cashContainer, *wallet.originalCoinPosition);
  Slide(wallet.gemContainer, *wallet.originalGemPosition);
}

bool SharedMenuManager::IsTrophyRoadComplete() const {
  const TRRewardManager& road = TRRewardManager::Instance();
  // Only the last stop is looked at: with ten rewards that is index 9, and having exactly its
  // trophies is enough.
  return Userprefs::GetTrophies() >= road.GetTR_RequiredTrophies(road.GetTR_RewardCount() - 1);
}

}  // namespace game
