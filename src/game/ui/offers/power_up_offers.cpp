/*
 * Deals two random power-ups, one for coins and one for a video, and pays for or equips the
 * selected one. Deal builds the buttons and selects the coin offer; a tap moves selectedPowerup_
 * through Chosen, after which BuySelected or EquipSelected acts on it. After a deal that fails
 * nothing is selected.
 */
#include "game/ui/offers/power_up_offers.h"

#include <numeric>

#include "game/core/economy/economy_manager.h"
#include "game/player/powerups/catalogue/powerup_manager.h"
#include "game/ui/offers/power_btn.h"
#include "game/ui/toast.h"

namespace game {
namespace {

const Registered<PowerUpOffers> registered;

bool IsNeverOffered(const ObjPowerUp& powerup) {
  using enum PowerUps;
  return powerup.type == Swim || powerup.type == Balloon || powerup.type == hoverboard || powerup.type == unicorn;
}

}  // namespace

void PowerUpOffers::Describe(Schema<PowerUpOffers>& schema) {
  schema.Fields<&PowerUpOffers::objectivePowerUpData>();
  schema.RequiredFields<&PowerUpOffers::powerBtnPrefab, &PowerUpOffers::coinEffectTrail>();
}

void PowerUpOffers::Deal() {
  buttons_.clear();
  // A choice from an earlier deal may not be on offer now, and must not be paid for or given.
  selectedPowerup_.reset();
  for (const Ref<SceneObject>& child : Object().Children()) child->Destroy();
  if (!objectivePowerUpData || objectivePowerUpData->powerups.size() < 2) {
    return Log::Info("ObjectivePowerUp_SO not assigned or not enough power-ups available!");
  }
  std::vector<ObjPowerUp> candidates = objectivePowerUpData->powerups;
  std::erase_if(candidates, IsNeverOffered);
  // Counted again after the filter: 5 listed with 4 of them never offered leave 1, too few for two
  // offers.
  if (candidates.size() < 2) return Log::Warning("Not enough valid power-ups to display!");

  // Shuffling positions keeps the two offers on different entries. With 4 candidates and an order
  // of 2, 0, 3, 1, entry 2 is sold for coins and entry 0 goes for a video; the ids count in the
  // filtered list, not in the asset.
  std::vector<int> order(candidates.size());
  std::iota(order.begin(), order.end(), 0);
  Random::Game().Shuffle(order);
  AddOffer(candidates[order[0]], order[0]).ShowCashBuyBtn();
  AddOffer(candidates[order[1]], order[1]).ShowWatchAdBtn();
  selectedPowerup_ = candidates[order[0]];
  EconomyManager::Instance().EnableCoinBanner();  // A price means nothing without the purse.
}

OfferButton& PowerUpOffers::AddOffer(const ObjPowerUp& powerup, int id) {
  const Ref<OfferButton> button = Instantiate(powerBtnPrefab, Object())->GetComponent<OfferButton>();
  button->Object().name = EnumName(powerup.type);
  button->powerupId = id;
  button->icon->sprite = powerup.icon;
  button->UpdateCashValue(&powerup);
  // Copies the power-up, because the reference leads into Deal's local list, gone by the time of a
  // tap.
  button->Chosen.Add(this, [this, powerup] {
    selectedPowerup_ = powerup;
    Log::Info("Selected Powerup: {}", powerup.type);
  });
  return *buttons_.emplace_back(button);
}

bool PowerUpOffers::BuySelected() {
  EconomyManager& wallet = EconomyManager::Instance();
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): value() throws without a selection
  if (wallet.GetCurrencyCoins() < selectedPowerup_.value().price) {
    Toast::current().Show("Not enough coins!");
    return false;
  }
  // Both kinds of button go dead on both offers, so nothing more can be bought or chosen while the
  // coins fly.
  for (const Ref<OfferButton>& button : buttons_) {
    button->cashBuyBtn->interactable = false;
    button->watchAdBtn->interactable = false;
  }
  coinEffectTrail->GetRect().SetScreenPosition(wallet.cashIcon->Position());
  // The first button is the coin offer, as Deal adds it first, so the coins fly to what was
  // bought.
  coinEffectTrail->attractor = buttons_.front()->icon->Object();
  wallet.PlayCoinTrail(coinEffectTrail);
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): value() above has thrown without a selection
  wallet.ConsumeCoins(selectedPowerup_->price);
  EquipSelected();
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): value() above has thrown without a selection
  Log::Info("PowerUp Purchased: {}", selectedPowerup_->type);
  return true;
}

bool PowerUpOffers::EquipSelected() {
  // Leaves the coins alone, so an offer earned by a video can use it too.
  if (selectedPowerup_) PowerupManager::Instance().SetCurrentPowerup(selectedPowerup_->type);
  return selectedPowerup_.has_value();
}

}  // namespace game
