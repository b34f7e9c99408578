#pragma once

#include "game/ui/widgets.h"

namespace game {

struct ObjPowerUp;

/// One power-up on offer, for coins or for a video.
class OfferButton : public Component {
 public:
  static void Describe(Schema<OfferButton>& schema);

  /// Before its popup hears of a tap on either button.
  Event<> Chosen;

  Ref<Picture> icon;
  Ref<Button> cashBuyBtn;
  Ref<Button> watchAdBtn;
  Ref<Label> cashPrice;
  int powerupId = 0;

  void ShowCashBuyBtn();
  void ShowWatchAdBtn();
  void UpdateCashValue(const ObjPowerUp* powerup);
  void OnClickCashBuyBtn();
  void OnClickWatchAdBtn();
  void OnClickPowerUpBtn(int id);

 private:
  virtual void Buy() = 0;
  virtual void WatchAd() = 0;
};

/// An offer of the objective popup.
class PowerBtn : public OfferButton {
  void Buy() override;
  void WatchAd() override;
};

/// An offer of the fail panel.
class RetryPowerBtn : public OfferButton {
  void Buy() override;
  void WatchAd() override;
};

}  // namespace game
