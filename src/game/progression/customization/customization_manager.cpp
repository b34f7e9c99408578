/*
 * Runs the wardrobe scene. Opening a tab goes through ShowVariationData, which rebuilds the row of
 * buttons for that slot, and the item handlers then work on the buttons it left in
 * curActiveBtnList. curActivePart and curActiveVariationID together name the active item, and
 * ActiveEntry looks it up afresh from them, so both must be set before it is called. A purchase
 * with coins and a finished rewarded ad meet in TakeActiveItem, which marks the entry, saves the
 * choice and redraws the row.
 */
#include "game/progression/customization/customization_manager.h"

#include "engine/animation/animator.h"
#include "engine/render/canvas/sprite.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/visuals/picture.h"
#include "game/core/economy/economy_manager.h"
#include "game/core/saved/userprefs.h"
#include "game/core/screens/load_screen_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/progression/customization/custom_btn.h"
#include "game/progression/customization/scene_widgets.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/panel_support.h"
#include "game/ui/toast.h"

namespace game {
namespace {

const Registered<CustomizationManager> registered;

}  // namespace

void CustomizationManager::Describe(Schema<CustomizationManager>& schema) {
  using Self = CustomizationManager;
  schema.Extends<CustomizationData>();
  schema.Fields<&Self::itemPrefab, &Self::mainBtns, &Self::selectedMainSprite, &Self::unSelectedMainSprite,
                &Self::ContentHolder, &Self::scroller, &Self::selectedSpriteUnlocked, &Self::selectedSpriteLocked,
                &Self::unSelectedSprite, &Self::curActivePart>();
  schema
      .Operations<&Self::OnClickTypeBtn, &Self::OnClickItemButton, &Self::OnClickCashButton, &Self::OnClickVideoButton,
                  &Self::AssignCurrentActiveVariation, &Self::OnClickCrossBtn, &Self::LoadDefaultVariations>();
}

void CustomizationManager::OnCreate() {
  CustomizationData::OnCreate();
  // The first manager created keeps instance_; a later one destroys its own object and leaves the
  // pointer alone.
  if (*instance_) {
    Object().Destroy();
  } else {
    *instance_ = this;
  }
  SetDefaults();
  // The entries need their saved facts before OnStart, because the row built there reads isBought
  // and isLastSelected.
  LoadGameData();
}

void CustomizationManager::OnDestroy() {
  // A duplicate that is being destroyed is not the registered instance, so it must not clear the
  // pointer to the one that stays.
  if (instance_->Get() == this) *instance_ = {};
}

void CustomizationManager::OnEnable() { WhileEnabled(AdsManager::rewardUser, &CustomizationManager::UserReward); }

void CustomizationManager::OnStart() {
  ReportEvent("Customization:Loaded");
  SoundManager::Instance().PlayBGMusic(SoundNames::MenuBG);
  curActiveBtnList.clear();
  ShowVariationData(curActivePart);
  // The row is already built when this starts, so the loading panel hides the work and stays up
  // for one second more.
  StartRoutine(CloseLoading());
}

Routine CustomizationManager::CloseLoading() {
  co_await Seconds(1);
  LoadScreenManager::Instance().CloseLoadingPanel();
  AdsManager::Instance().HideBanner();
}

// The slot in the path comes from the open tab, so an id is reported correctly just for items of
// the current row.
std::string CustomizationManager::ItemPath(int id) const {
  return fmt::format("Customization:{}:Item{}", ActiveType(), id);
}

// The index serves both as a position in mainBtns and as a CustomTypes value, so the tabs must be
// listed in the order of that enum.
void CustomizationManager::OnClickTypeBtn(int index) {
  ReportEvent(fmt::format("Customization:{}:Clicked", static_cast<CustomTypes>(index)));
  PlayEffectSound(SoundNames::UIClick);
  ShowVariationData(index);
}

void CustomizationManager::ShowVariationData(int index) {
  // The list refers to buttons that are children of ContentHolder, so it is emptied along with
  // them before the new row is made.
  curActiveBtnList.clear();
  DestroyChildren(*ContentHolder);
  curActivePart = index;
  for (const Ref<Picture>& tab : mainBtns) tab->sprite = unSelectedMainSprite;
  mainBtns.at(index)->sprite = selectedMainSprite;
  // ToggleExpand also narrows a tab that is already recorded as expanded, so tapping the open slot
  // again collapses its tab while the row is rebuilt.
  if (const auto expandable = mainBtns[index]->GetComponent<ExpandableButton>()) expandable->ToggleExpand();
  Ref<CustomBtn> selected;
  for (const ItemVariations& entry : DataOf(ActiveType()).itemVariations) {
    const Ref<CustomBtn> button = Instantiate(itemPrefab, ContentHolder)->GetComponent<CustomBtn>();
    button->icon->sprite = entry.icon;
    button->icon->SetNativeSize();
    button->itemID = entry.variationID;
    // Called for each item, owned or not; for the owned ones ShowOwned follows with
    // DeactivateAllBtns, so this has to come first.
    button->UpdateCashValue(entry);
    // Tested before isBought, so the chosen item is drawn as worn whatever its bought flag says.
    // It also becomes the active item, which the cash and video handlers act on.
    if (entry.isLastSelected) {
      ShowOwned(*button, true);
      curActiveVariationID = entry.variationID;
      selected = button;
    } else if (entry.isBought) {
      ShowOwned(*button, false);
    } else {
      button->background->sprite = selectedSpriteLocked;
      button->lockedObj->SetActive(true);
      button->tickObj->SetActive(false);
    }
    curActiveBtnList.push_back(button);
  }
  // Once the whole row is laid out, where the chosen item sits is known.
  if (!selected) return;
  Rect::Of(*ContentHolder).RebuildLayout();
  ScrollViewFocusFunctions::FocusOnItem(*scroller, Rect::Of(selected->Object()));
}

// One pass over the row both clears the marks of the other buttons and handles the tapped one, so
// no record of the previously marked button is needed.
void CustomizationManager::OnClickItemButton(int id) {
  for (const Ref<CustomBtn>& button : curActiveBtnList) {
    if (button->itemID != id) {
      button->background->sprite = unSelectedSprite;
      button->tickObj->SetActive(false);
      continue;
    }
    // Must be set before ActiveEntry, which finds the entry through it.
    curActiveVariationID = id;
    const ItemVariations& entry = ActiveEntry();
    ReportEvent(ItemPath(id) + ":Clicked");
    // An item not yet bought becomes active, which makes it the target of the cash and video
    // buttons, but nothing is saved and the character keeps its pose.
    if (!entry.isBought) {
      button->background->sprite = selectedSpriteLocked;
      button->tickObj->SetActive(false);
      button->UpdateCashValue(entry);
      continue;
    }
    button->background->sprite = selectedSpriteUnlocked;
    button->tickObj->SetActive(true);
    button->DeactivateAllBtns();
    SaveLastSelected(ActiveType(), id);
    // Choosing an accessory puts the saved skin back to variation 0, so a skin chosen earlier does
    // not stay selected beside it. TakeActiveItem keeps the same rule.
    if (ActiveType() == CustomTypes::Accessories) SaveLastSelected(CustomTypes::Skins, 0);
    // The pose depends on the slot, not on the item: animId receives the slot's number. Variation
    // 0 uses the noneSelected flag instead.
    if (id != 0) {
      characterAnim->SetInt("animId", curActivePart);
    } else {
      characterAnim->SetBool("noneSelected", true);
    }
  }
}

void CustomizationManager::OnClickCashButton() {
  PlayEffectSound(SoundNames::UIClick);
  const ItemVariations& entry = ActiveEntry();
  ReportEvent(ItemPath(entry.variationID) + ":BuyClicked");
  // The exact price is enough: 150 coins buy an item of 150, while 149 show the toast and leave
  // coins and item as they were.
  if (Userprefs::GetCurrency() < entry.cashValue) return Toast::current().Show("Not Enough Coins", 1.5f, false);
  EconomyManager::Instance().ConsumeCoins(entry.cashValue);
  TakeActiveItem();
  ReportEvent(ItemPath(entry.variationID) + ":Bought");
}

void CustomizationManager::OnClickVideoButton() {
  PlayEffectSound(SoundNames::UIClick);
  ReportEvent(ItemPath(curActiveVariationID) + ":WatchAdClicked");
  // Nothing is granted here. The item is not passed along either: ClaimReward takes whichever one
  // is active when the reward arrives.
  AdsManager::Instance().ShowRewardedAd(RewardsType::Customization, "Customization", nullptr, true);
}

void CustomizationManager::UserReward(RewardsType reward) {
  // The same event carries rewards for other placements, such as the new-item chest, so the type
  // has to be checked.
  if (reward == RewardsType::Customization) ClaimReward();
}

void CustomizationManager::ClaimReward() {
  ReportEvent(ItemPath(curActiveVariationID) + ":ClaimReward");
  TakeActiveItem();
}

void CustomizationManager::TakeActiveItem() {
  ItemVariations& entry = ActiveEntry();
  // The flags are set on the live entry, not on a copy, so the next tap or rebuild of the row sees
  // the item as owned.
  entry.isBought = true;
  entry.isLastSelected = true;
  SaveBoughtStatus(ActiveType(), entry.variationID);
  SaveLastSelected(ActiveType(), entry.variationID);
  if (ActiveType() == CustomTypes::Accessories) SaveLastSelected(CustomTypes::Skins, 0);
  characterAnim->SetInt("animId", curActivePart);
  for (const Ref<CustomBtn>& button : curActiveBtnList) {
    if (button->itemID == entry.variationID) {
      ShowOwned(*button, true);
    } else {
      // The other buttons lose just their tick and highlight. Their lockedObj is not touched, so
      // items still to be bought keep their lock.
      button->tickObj->SetActive(false);
      button->background->sprite = unSelectedSprite;
    }
  }
}

void CustomizationManager::ShowOwned(CustomBtn& button, bool worn) const {
  button.background->sprite = worn ? selectedSpriteUnlocked : unSelectedSprite;
  button.lockedObj->SetActive(false);
  button.tickObj->SetActive(worn);
  button.DeactivateAllBtns();
  button.AssignListener();
}

void CustomizationManager::OnClickCrossBtn() {
  ReportEvent("Customization:Cross:Clicked");
  LoadScreenManager::Instance().LoadingScreen(true);
  SceneManager::Load("GamePlay");
}

void CustomizationManager::SetCameraPosition(Ref<Transform> target, float moveDuration) {
  // Both tweens share one duration and ease, so the camera stops moving and turning together. The
  // target is read once, so moving it later does not change where the camera ends.
  tween::Move(customizationCamera, target->Position(), moveDuration).WithEase(Ease::InOutQuad);
  tween::Rotate(customizationCamera, target->Rotation(), moveDuration).WithEase(Ease::InOutQuad);
}

}  // namespace game
