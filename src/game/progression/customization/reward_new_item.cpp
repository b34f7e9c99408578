/*
 * Offers one unowned item from a list each time the chest popup is enabled. Init picks the item
 * and moves the saved index on; the chest's animation then calls ChestEvent, which reveals the
 * picture and the buttons through ChestAnimEvent. Coins and a rewarded video both unlock
 * currentItem and close the popup, and the lose-it button closes it without unlocking. Init must
 * have run before any handler, since they all read currentItem.
 */
#include "game/progression/customization/reward_new_item.h"

#include "engine/animation/animator.h"
#include "engine/render/canvas/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/picture.h"
#include "game/core/economy/economy_manager.h"
#include "game/core/saved/saved.h"
#include "game/core/saved/userprefs.h"
#include "game/core/sound/sound_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/panel_support.h"
#include "game/ui/toast.h"

namespace game {
namespace {

const Registered<RewardNewItem, ChestEvent> registered;

const Saved<int> nextOffer{"NewItemIndex"};

}  // namespace

void UnlockAbleItem::Describe(Schema<UnlockAbleItem>& schema) {
  using Self = UnlockAbleItem;
  schema.Fields<&Self::type, &Self::variationID, &Self::canWatchAd, &Self::canBuy, &Self::cashValue>();
}

// The number follows the slot's name with no separator, so the sprite for variation 3 is named by
// the slot with 3 right behind it.
Ref<Sprite> UnlockAbleItem::Icon() const { return Sprite::Named(fmt::format("UI/Unlockable/{}{}", type, variationID)); }

void UnlockAbleItem::SetAsUnlocked() const {
  Userprefs& prefs = Userprefs::Instance();
  prefs.SetCustomBought(type, variationID, true);
  prefs.SetCustomLastSelected(type, variationID);
  // Saved once after both changes, so ownership and selection are written together.
  Userprefs::SavePrefs();
}

void RewardNewItem::Describe(Schema<RewardNewItem>& schema) {
  using Self = RewardNewItem;
  schema.RequiredFields<&Self::unlockItemImage, &Self::loseItBtn, &Self::watchAdBtn, &Self::buyCoinBtn,
                        &Self::priceText, &Self::rays, &Self::clip, &Self::chest, &Self::unlockAbleItem>();
  schema.Operations<&Self::PlayAnim, &Self::OnClickCashBuy, &Self::OnClickWatchAd, &Self::OnClickLoseIt,
                    &Self::ShowLoseItBtn, &Self::ChestAnimEvent>();
}

void RewardNewItem::OnEnable() {
  Init();
  WhileEnabled(AdsManager::rewardUser, &RewardNewItem::UserReward);
}

void RewardNewItem::Init() {
  ReportEvent("GamePlay:NewItemReward:ShowPopup");
  const int count = static_cast<int>(unlockAbleItem.size());
  int start = nextOffer;
  // An index past the end starts the list over, which also covers a saved value left from a longer
  // list.
  if (start >= count || start < 0) start = 0;
  const Userprefs& prefs = Userprefs::Instance();
  currentItemIndex = start;
  // With five items, a saved index of 3 and item 3 already owned, the loop stops at 4, offers that
  // item and saves 5. The next opening finds 5 out of range and starts at 0.
  while (currentItemIndex < count &&
         prefs.GetCustomBought(unlockAbleItem[currentItemIndex].type, unlockAbleItem[currentItemIndex].variationID))
    ++currentItemIndex;
  // Moved on when the item is shown, not when it is taken, so a declined item waits until the
  // index has come round again.
  nextOffer = currentItemIndex + 1;
  if (currentItemIndex == count) {
    Log::Info("OT >> All Items Already unlocked");
    OnClickLoseIt();
  } else {
    currentItem = unlockAbleItem[currentItemIndex];
    unlockItemImage->sprite = currentItem.Icon();
    if (currentItem.canBuy)
      priceText->text = currentItem.cashValue <= 0 ? "Free" : std::to_string(currentItem.cashValue);
  }
  loseItBtn->SetActive(false);
  // Drops a ShowLoseItBtn call still pending from an earlier opening, which would otherwise show
  // the button too soon.
  CancelAllCalls();
}

void RewardNewItem::PlayAnim() { chest->SetTrigger("play"); }

void RewardNewItem::ChestAnimEvent() {
  unlockItemImage->Object().SetActive(true);
  rays->SetActive(true);
  // The buttons follow the item's own terms: one with canBuy false and canWatchAd true brings up
  // just the video button.
  if (currentItem.canBuy) buyCoinBtn->Object().SetActive(true);
  if (currentItem.canWatchAd) watchAdBtn->Object().SetActive(true);
  // The way out appears 4.5 seconds after the offer, unless a failed purchase shows it earlier.
  CallLater<&RewardNewItem::ShowLoseItBtn>(4.5f);
}

void RewardNewItem::ShowLoseItBtn() { loseItBtn->SetActive(true); }

void RewardNewItem::PlaySound() { SoundManager::Instance().PlaySoundEffect(clip); }

std::string RewardNewItem::ItemPath() const {
  return fmt::format("GamePlay:NewItemReward:{}:Item{}", currentItem.type, currentItem.variationID);
}

void RewardNewItem::OnClickCashBuy() {
  ReportEvent(ItemPath() + ":BuyClicked");
  PlayEffectSound(SoundNames::UIClick);
  if (Userprefs::GetCurrency() >= currentItem.cashValue) {
    // Both buttons are disabled before the coins are spent, so a second tap cannot pay again or
    // start a video for the same item.
    buyCoinBtn->interactable = watchAdBtn->interactable = false;
    EconomyManager::Instance().ConsumeCoins(currentItem.cashValue);
    currentItem.SetAsUnlocked();
    Toast::current().Show("Skins Updated", 1.5f, false);
    Close();
  } else {
    Toast::current().Show("Not Enough Coins", 1.5f, false);
    // Too few coins rule out just the coin button. The video button keeps its state, and the
    // lose-it button appears at once so the player is not left waiting.
    buyCoinBtn->interactable = false;
    loseItBtn->SetActive(true);
  }
}

void RewardNewItem::OnClickWatchAd() {
  ReportEvent(ItemPath() + ":VideoClicked");
  PlayEffectSound(SoundNames::UIClick);
  buyCoinBtn->interactable = watchAdBtn->interactable = false;
  // The item is unlocked in UserReward, not here, so a video that brings no reward gives nothing.
  AdsManager::Instance().ShowRewardedAd(RewardsType::NewItemUnlock, "NewItemReward", nullptr, true);
}

void RewardNewItem::UserReward(RewardsType reward) {
  if (reward != RewardsType::NewItemUnlock) return;
  ReportEvent(ItemPath() + ":RewardClaim");
  currentItem.SetAsUnlocked();
  Toast::current().Show("Skins Updated", 1.5f, false);
  Close();
  Userprefs::Instance().RadWatchedSuccess = true;
}

void RewardNewItem::OnClickLoseIt() {
  ReportEvent(ItemPath() + ":LoseItClicked");
  Close();
}

// The object is only deactivated, so enabling it again runs Init and picks the next offer.
void RewardNewItem::Close() { Object().SetActive(false); }

void ChestEvent::Describe(Schema<ChestEvent>& schema) {
  schema.Fields<&ChestEvent::item>();
  schema.Operations<&ChestEvent::TriggerEvent, &ChestEvent::PlayChestOpenSound>();
}

// Called from the animation at the moment the item should appear, so the reveal and its sound stay
// in step with the chest.
void ChestEvent::TriggerEvent() {
  item->ChestAnimEvent();
  item->PlaySound();
}

void ChestEvent::PlayChestOpenSound() { item->PlaySound(); }

}  // namespace game
