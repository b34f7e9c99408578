#pragma once

#include "game/core/generic_singleton.h"

namespace game {

class PowerUpOffers;
enum class RewardsType;

/// The fail panel's offer to try again with a power-up.
class RetryWithPowerup : public GenericSingleton<RetryWithPowerup> {
 public:
  static void Describe(Schema<RetryWithPowerup>& schema);

  Ref<PowerUpOffers> offers;
  Ref<SceneObject> purchaseOverlay;  ///< Keeps the panel's other buttons from leaving while the coins fly.
  int curPowerBtn = 0;               ///< Handed back to the offers each time; nothing else reads it.

  void ShowPowerupBtns();
  void ShowRetryPowerUps(int index);
  void OnClickPowerupCashBuyBtn();
  void OnClickPowerupWatchAd();
  void OnCoinsEffectComplete();

 private:
  void OnEnable() override;
  void RetryReward(RewardsType reward);
};

}  // namespace game
