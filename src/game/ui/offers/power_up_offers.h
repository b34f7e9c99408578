#pragma once

#include "game/ui/offers/objective_power_up_so.h"
#include "game/ui/widgets.h"

namespace game {

class OfferButton;

/// Two power-ups drawn by chance, as children of its object: the first for coins and the second for a video.
class PowerUpOffers : public Component {
 public:
  static void Describe(Schema<PowerUpOffers>& schema);

  Ref<ObjectivePowerUp_SO> objectivePowerUpData;
  Template powerBtnPrefab;
  Ref<PanelParticles> coinEffectTrail;  ///< From the wallet to the offer that is bought.

  void Deal();

  /// Pays for the selected offer and equips it, or tells the player that the coins are short.
  bool BuySelected();

  /// Makes the selected offer the level's power-up; false if there is none.
  bool EquipSelected();

 private:
  OfferButton& AddOffer(const ObjPowerUp& powerup, int id);

  std::vector<Ref<OfferButton>> buttons_;
  std::optional<ObjPowerUp> selectedPowerup_;
};

}  // namespace game
