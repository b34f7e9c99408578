#pragma once

#include "game/core/generic_singleton.h"
#include "game/ui/widgets.h"

namespace game {

enum class RewardsType;

/// The coin and gem wallet, with its counters at the top of the screen and its two panels for getting more.
class EconomyManager : public GenericSingleton<EconomyManager> {
 public:
  static void Describe(Schema<EconomyManager>& schema);

  Ref<Rect> CoinBanner;
  Ref<Rect> GemBanner;
  Ref<Picture> CoinImage;
  Ref<Picture> GemImage;
  Ref<Label> CoinAmountText;
  Ref<Label> GemAmountText;
  Ref<SceneObject> cashContainer;
  Ref<SceneObject> gemContainer;
  Ref<Rect> targetCash;  ///< Where the containers slide away to, and back to.
  Ref<Rect> targetGem;
  Ref<Rect> originalCoinPosition;
  Ref<Rect> originalGemPosition;
  Ref<Transform> cashIcon;
  Ref<Label> cashText;
  Ref<PanelParticles> CoinParticle;  ///< Coins that are spent.

  Ref<SceneObject> getCoinsPanel;
  Ref<SceneObject> getGemsPanel;
  Ref<Button> watchAdBtnCoins;
  Ref<Button> gemsBtn;
  Ref<Button> NoThanksBtnCoins;
  Ref<Button> watchAdBtnGems;
  Ref<Button> coinsBtn;
  Ref<Button> NoThanksBtnGems;
  Ref<PanelParticles> coinParticle;  ///< Coins that are gained.
  Ref<PanelParticles> gemParticle;

  float GetCurrencyCoins() const;
  void AddCoins(int amount) { UpdateCoinText(amount); }
  void AddGems(int amount) { UpdateGemText(amount); }

  /// The caller checks the balance.
  void ConsumeCoins(int amount) { UpdateCoinText(-amount); }
  void ConsumeGems(int amount) { UpdateGemText(-amount); }

  void UpdateCoinText(int amount);
  void UpdateGemText(int amount);
  void InitCoinText();
  void InitGemText();

  void EnableCoinBanner() { Show(CoinBanner); }
  void DisableCoinBanner() { Hide(CoinBanner); }
  void EnableGemBanner() { Show(GemBanner); }
  void DisableGemBanner() { Hide(GemBanner); }
  void SetCoinBannerPosition(Ref<Transform> place) { CoinBanner->SetScreenPosition(place->Position()); }
  void SetGemBannerPosition(Ref<Transform> place) { GemBanner->SetScreenPosition(place->Position()); }
  Ref<Transform> GetCoinImageTransform() const { return CoinImage->Object(); }
  Ref<Transform> GetGemImageTransform() const { return GemImage->Object(); }
  Ref<Rect> GetCoinImageRectTransform() const { return CoinImage->GetRect(); }
  Ref<Rect> GetGemImageRectTransform() const { return GemImage->GetRect(); }

  /// Plays a panel's own burst of coins, and bobs the coin icon in time with it.
  void PlayCoinTrail(Ref<PanelParticles> trail);
  void CoinConsumeEffect(Ref<Transform> target);
  void DeactivateParticle() { Hide(CoinParticle); }
  void OnParticleSound();

  void OnClickPlusCoins();
  void OnClickPlusGems();
  void GetCoinsByWatchingAd();
  void GetGemsByWatchingAd();
  void GetCoinsBySpendingGems();
  void GetGemsBySpendingCoins();
  void OnClickNoThanksCoins();
  void OnClickNoThanksGems();
  void DisableCoinsPanelBtns();
  void EnableCoinsPanelBtns();
  void DisableGemsPanelBtns();
  void EnableGemsPanelBtns();
  void PauseGameTime();
  void ResumeGameTime();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnAdWatchedForCoins(RewardsType reward);
  void OnAdWatchedForGems(RewardsType reward);
  void PayOutCoins();
  void PayOutGems();

  bool isTimePaused_ = false;  ///< By a panel of this wallet, which lets it go when the scene goes.
};

}  // namespace game
