/*
 * Shows won rewards as cells and pays them when OK is pressed. DisplayReward keeps the list and
 * the callback and builds the cells; OnClickOKBtn takes the list, pays it and closes the panel.
 * Both get their numbers from AmountOf, so what a cell shows is what is paid.
 */
#include "game/progression/rewards/reward_panel_manager.h"

#include "game/progression/quests/quests_manager.h"
#include "game/ui/panel_support.h"

namespace game {
namespace {

const Registered<RewardPanelManager, RewardCollectionItem> registered;

// The star road has amounts of its own.
int AmountOf(RewardData reward) {
  // Only coins and gems have such a definition; the other kinds take their amount from
  // TRRewardManager.
  const Ref<RewardBaseClass> own = QuestsManager::Instance().DefinitionOf(reward.rewardType);
  return own ? own->GetRewardCount(reward.IndexInEconomy) : TRRewardManager::Instance().GetRewardCount(reward);
}

}  // namespace

void RewardCollectionItem::Describe(Schema<RewardCollectionItem>& schema) {
  schema.RequiredFields<&RewardCollectionItem::rewardSprite, &RewardCollectionItem::rewardAmount>();
}

void RewardCollectionItem::InitItem(RewardData item) {
  rewardType = item.rewardType;
  InitItem(TRRewardManager::Instance().GetSprite(item), AmountOf(item));
}

void RewardCollectionItem::InitItem(Ref<Sprite> picture, int count) {
  amount = count;
  rewardSprite->sprite = picture;
  rewardAmount->text = std::to_string(count);
  // A single item is shown without a number.
  SetShown(count >= 2, rewardAmount);
}

void RewardPanelManager::Describe(Schema<RewardPanelManager>& schema) {
  using Self = RewardPanelManager;
  schema.RequiredFields<&Self::Row, &Self::okBtn, &Self::itemPrefabToSpawn, &Self::envPrefabToSpawn, &Self::CoinBanner,
                        &Self::GemBanner, &Self::coinParticle, &Self::gemParticle>();
  schema.Operations<&Self::OnClickOKBtn>();
}

void RewardPanelManager::DisplayReward(std::vector<RewardData> rList, std::function<void()> callbackOnOKClick) {
  rewardsList_ = std::move(rList);
  onOk_ = std::move(callbackOnOKClick);
  // The panel is reused, so cells and effects from the last showing are cleared before new ones
  // are added.
  for (const Ref<SceneObject>& row : Row) DestroyChildren(*row);
  Hide(CoinBanner, GemBanner, coinParticle, gemParticle);
  Show(okBtn);
  for (int i = 0; const RewardData reward : rewardsList_) {
    const Template& cell = reward.rewardType == TR_RewardTypes::Env ? envPrefabToSpawn : itemPrefabToSpawn;
    // The first two rewards go in the first row and the rest in the second: five make 2 and 3.
    // More than two therefore need a second entry in Row.
    Instantiate(cell, Row.at(i++ < 2 ? 0 : 1))->GetComponent<RewardCollectionItem>()->InitItem(reward);
    if (!IsCurrency(reward.rewardType)) continue;
    Show(reward.rewardType == TR_RewardTypes::Coins ? CoinBanner : GemBanner);
    // The quests screen hides the wallet while it is open, and the currency needs it as a target.
    ShowWallet(true);
  }
}

void RewardPanelManager::OnClickOKBtn() {
  if (rewardsList_.empty()) return;
  PlayEffectSound(SoundNames::UIClick);
  Hide(okBtn);
  bool isFlying = false;
  // The list is emptied before anything is paid, so a second press finds it empty and returns
  // above.
  for (const RewardData reward : std::exchange(rewardsList_, {})) {
    PayReward(reward, AmountOf(reward), onOk_);
    if (!IsCurrency(reward.rewardType)) continue;
    const bool isGems = reward.rewardType == TR_RewardTypes::Gems;
    const Ref<PanelParticles> flight = isGems ? gemParticle : coinParticle;
    FlyToWallet(reward.rewardType, flight);
    tween::MoveLocal(flight->attractor, tween::Axis::Y, 25, isGems ? 0.08f : 0.05f)
        .Loops(isGems ? 8 : 16, LoopType::Yoyo)
        .Delay(1);
    isFlying = true;
  }
  // Without coins or gems there is no flight to wait for. Otherwise the panel stays active for 2.5
  // seconds, then hides the wallet and itself.
  if (!isFlying) return Object().SetActive(false);
  CallLater(2.5f, [this] {
    ShowWallet(false);
    Object().SetActive(false);
  });
}

}  // namespace game
