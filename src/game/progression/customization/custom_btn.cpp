/*
 * Runs one item of a wardrobe row: a tap selects the item and, once UpdateCashValue has run, also
 * starts a purchase with coins or by video. AssignListener clears the added listeners, so it must
 * run before UpdateCashValue adds the purchase one. The buying itself is left to
 * CustomizationManager.
 */
#include "game/progression/customization/custom_btn.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/picture.h"
#include "game/core/saved/userprefs.h"
#include "game/core/sound/sound_manager.h"
#include "game/progression/customization/customization_manager.h"

namespace game {
namespace {

const Registered<CustomBtn> registered;

}  // namespace

void CustomBtn::Describe(Schema<CustomBtn>& schema) {
  using Self = CustomBtn;
  schema.RequiredFields<&Self::lockedObj, &Self::tickObj, &Self::icon, &Self::background, &Self::itemBtn,
                        &Self::watchAdBtn, &Self::coinClaimBtn, &Self::priceText>();
  schema.Operations<&Self::OnClickCashBuyBtn, &Self::OnClickWatchAdBuyBtn>();
}

void CustomBtn::AssignListener() {
  itemBtn->onClick.RemoveAdded();
  // OnItemClicked ignores the bound argument and reads itemID at the time of the tap.
  itemBtn->onClick.Add<&CustomBtn::OnItemClicked>(this, itemID);
}

void CustomBtn::OnItemClicked(int) {
  SoundManager::Instance().PlaySoundEffect(SoundNames::UIClick, true);
  CustomizationManager::Instance()->OnClickItemButton(itemID);
}

void CustomBtn::UpdateCashValue(const ItemVariations& variation) {
  priceText->text = std::to_string(variation.cashValue);
  // The price is read back from what the button shows, so that the two cannot differ.
  const int price = std::stoi(priceText->text);
  // Having exactly the price is enough: 500 coins lead to the coin button for an item at 500,
  // while 499 lead to the video. The choice is made here and does not follow later changes in the
  // coins.
  if (Userprefs::GetCurrency() >= price) {
    ShowCoinsClaimBtn();
    itemBtn->onClick.Add<&CustomBtn::OnClickCashBuyBtn>(this);
  } else {
    ShowWatchAdBtn();
    itemBtn->onClick.Add<&CustomBtn::OnClickWatchAdBuyBtn>(this);
  }
}

void CustomBtn::ShowCoinsClaimBtn() {
  coinClaimBtn->SetActive(true);
  watchAdBtn->SetActive(false);
}

void CustomBtn::ShowWatchAdBtn() {
  watchAdBtn->SetActive(true);
  coinClaimBtn->SetActive(false);
}

void CustomBtn::DeactivateAllBtns() {
  watchAdBtn->SetActive(false);
  coinClaimBtn->SetActive(false);
}

void CustomBtn::OnClickCashBuyBtn() {
  CustomizationManager& manager = *CustomizationManager::Instance();
  // The manager's handler takes no argument, so the item must be set first.
  manager.curActiveVariationID = itemID;
  manager.OnClickCashButton();
}

void CustomBtn::OnClickWatchAdBuyBtn() {
  CustomizationManager& manager = *CustomizationManager::Instance();
  manager.curActiveVariationID = itemID;
  manager.OnClickVideoButton();
}

}  // namespace game
