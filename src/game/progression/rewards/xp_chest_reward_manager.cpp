/*
 * Fills the chest screen with the finished chapter's chest and the next chapter's card, and swaps
 * the chest for the unlock popup once its button is clicked. The popup then gives way to the
 * chapter screen on a timer.
 */
#include "game/progression/rewards/xp_chest_reward_manager.h"

#include "game/ui/menu/chapter_manager.h"
#include "game/ui/panel_support.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

const Registered<XPReward, XPChestRewardManager> registered;

}  // namespace

void XPRewardItem::Describe(Schema<XPRewardItem>& schema) { schema.RequiredFields<&XPRewardItem::sprite>(); }

void XPReward::Describe(Schema<XPReward>& schema) { schema.Fields<&XPReward::economy>(); }

const XPRewardItem* XPReward::GetXPRewardItem(int index) const {
  // std::ssize is signed, so a negative index is compared as it is and not turned into a huge
  // unsigned number.
  if (index >= 0 && index < std::ssize(economy)) return &economy[index];
  Log::Error("TR:XP Reward:Index > economy.count");
  return nullptr;
}

void XPChestRewardManager::Describe(Schema<XPChestRewardManager>& schema) {
  using Self = XPChestRewardManager;
  schema.RequiredFields<&Self::ChestBox, &Self::openChestBtn, &Self::chapterUnlockPopup, &Self::chapterCard>();
  schema.Operations<&Self::OnClickOpenChest>();
}

void XPChestRewardManager::Init(const XPRewardItem* item, int index) {
  // A null item, as GetXPRewardItem gives for a bad index, keeps the picture already set.
  if (item) ChestBox->sprite = item->sprite;
  chapterCard->sprite = ChapterManager::Instance().GetChapterSprite(index + 1);
}

void XPChestRewardManager::OnStart() {
  ReportEvent("Chest:ChapterComplete:PanelOpen");
  PlayEffectSound(SoundNames::Chestopen);
}

void XPChestRewardManager::OnClickOpenChest() {
  ReportEvent("Chest:ChapterComplete:OpenChestClicked");
  PlayEffectSound(SoundNames::UIClick);
  // With the button hidden, a second click cannot start a second timer.
  Hide(openChestBtn, ChestBox);
  Show(chapterUnlockPopup);
  CallLater(3.5f, [] { UIManager::Instance().ShowChapterScreen(); });
}

}  // namespace game
