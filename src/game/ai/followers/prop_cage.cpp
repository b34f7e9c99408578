/*
 * Opens an animal's cage in two steps: a collected task index that matches the lock marks the item
 * as found, and the child's touch then fills a ring whose completion grants the reward. Initialize
 * has to give the cage its animal and lock first, since collected items are ignored until then.
 * Leaving before the ring is full drains it again. The unlock prop only turns off its own collider
 * and shows a message, and the callback handler passes a collection on to its listeners.
 */
#include "game/ai/followers/prop_cage.h"

#include "game/ai/followers/ai_minion.h"
#include "game/level/levels_manager.h"
#include "game/ui/toast.h"

namespace game {

const Registered<Prop_Cage, Prop_CageUnlockItem, ItemCollectionCallbackHandler> registered;

void Prop_Cage::Describe(Schema<Prop_Cage>& schema) {
  schema.RequiredFields<&Prop_Cage::collider_>();
  schema.Fields<&Prop_Cage::enableInteraction_, &Prop_Cage::timeToReward_, &Prop_Cage::fillImage_>();
}

void Prop_Cage::OnEnable() { WhileEnabled(LevelsManager::ItemCollectEvent, &Prop_Cage::ItemCollected); }

void Prop_Cage::Initialize(AI_Minion& minion, const CageInfo& cageInfo) {
  cagedMinion_ = minion;
  lock_ = cageInfo;
  isRequiredItemCollected_ = false;
}

// The index decides, not requiredItem, which only fills the toast. With lock_.taskIndex at 2, an
// event with 1 changes nothing and one with 2 unlocks.
void Prop_Cage::ItemCollected(int taskIndex) {
  if (cagedMinion_ && taskIndex == lock_.taskIndex) isRequiredItemCollected_ = true;
}

void Prop_Cage::Interact(Ref<Transform> player) {
  if (!isRequiredItemCollected_)
    return Toast::current().Show(fmt::format("Need {} to unlock.", lock_.requiredItem), 1.5f, false);
  if (!CanBeOpened()) return;
  player_ = player;
  StartFillImage();
}

// Once the reward is granted CanBeOpened is false, so walking away no longer starts a drain.
void Prop_Cage::StopInteraction() {
  if (CanBeOpened()) StopFillImage();
}

void Prop_Cage::StartFillImage() {
  // A drain may still be running from an earlier visit, and it would pull the ring down while this
  // fills it.
  fillImageTween_.Kill();
  if (!fillImage_) return GrantReward();
  fillImageTween_ =
      tween::Fill(fillImage_, 1, timeToReward_).WithEase(Ease::Linear).OnComplete([this] { GrantReward(); });
}

void Prop_Cage::StopFillImage() {
  fillImageTween_.Kill();
  if (fillImage_) fillImageTween_ = tween::Fill(fillImage_, 0, 0.3f).WithEase(Ease::Linear);
}

void Prop_Cage::GrantReward() {
  // Set before anything else, so that a later touch fails CanBeOpened and cannot free the animal
  // twice.
  rewardGranted_ = true;
  collider_->SetEnabled(false);
  tween::Scale(Object(), 0, 0.5f).WithEase(Ease::OutBack).OnComplete([this] { Object().SetActive(false); });
  cagedMinion_->UnCage(player_);
}

void Prop_CageUnlockItem::Describe(Schema<Prop_CageUnlockItem>& schema) {
  using Self = Prop_CageUnlockItem;
  schema.Fields<&Self::itemType_, &Self::associatedCage_>();
  schema.Operations<&Self::EnableInteraction, &Self::DisableInteraction>();
}

void Prop_CageUnlockItem::Interact(Ref<Transform>) {
  DisableInteraction();
  if (!associatedCage_) return Log::Error("Unattended Prop Detected");
  Toast::current().Show(fmt::format("{} is Collected", itemType_), 1.5f);
}

void ItemCollectionCallbackHandler::Describe(Schema<ItemCollectionCallbackHandler>& schema) {
  schema.Fields<&ItemCollectionCallbackHandler::onCollectCallbacks_>();
}

void ItemCollectionCallbackHandler::Interact() {
  onCollectCallbacks_.Invoke(Object());
  Collected.Raise(LevelsManager::Instance().GetPlayerTransform());
}

}  // namespace game
