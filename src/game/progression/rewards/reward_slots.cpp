/*
 * Runs the single stops of a reward road: their look, their claim and, for some, a bonus for
 * watching a video. Init ties a slot to one reward and hides its contents until it first scrolls
 * into view, and SetClaimableStateTrue opens it once the road has got there. A click hands the
 * rewards to the manager of the slot's road, whose answer records the claim in Userprefs. The
 * states shown are worked out from that record, so it is written before they are refreshed.
 */
#include "game/progression/rewards/reward_slots.h"

#include "game/core/saved/userprefs.h"
#include "game/progression/quests/quests_ui_manager.h"
#include "game/progression/rewards/tr_ui_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/answer.h"
#include "game/ui/panel_support.h"

namespace game {

const Registered<TR_ItemRewardUI, TR_EnvRewardUI, TR_XPRewardUI> registered;

void TR_RewardUI::Describe(Schema<TR_RewardUI>& schema) {
  using Self = TR_RewardUI;
  schema.RequiredFields<&Self::itemSprite, &Self::statesParent, &Self::completeState, &Self::incompleteState,
                        &Self::claimableState, &Self::reqTrophyText, &Self::normalSlider, &Self::envSlider>();
  schema.Fields<&Self::claimBtn>();
  schema.Operations<&Self::OnClickClaimBtn, &Self::OnEnterViewport>();
}

void TR_RewardUI::Init(const ObjectForUI& obj, TR_Items item, int nextTrophies, int, RewardEconomyType road, int) {
  InitBaseVars(obj, item, road);
  // The bar covers only the distance to the next stop, so 100 followed by 150 gives 50. For the
  // last stop the difference is meaningless, and SetSlider returns before using it.
  SetSlider(nextTrophies - item.RequiredTrophies);
  statesParent->SetLocalScale(0);
}

void TR_RewardUI::InitBaseVars(const ObjectForUI& obj, TR_Items item, RewardEconomyType road) {
  itemSprite->sprite = obj.sprite;
  // The index is the entry's place in its own definition, not the stop's place on the road.
  // IsClaimed looks the reward up by it, so both this and road_ must be set before
  // ShowWhetherClaimed.
  reward_ = {item.rewardType, obj.indexInEconomy};
  road_ = road;
  reqTrophyText->text = std::to_string(item.RequiredTrophies);
  ShowWhetherClaimed();
}

void TR_RewardUI::SetSlider(int maxSliderVal) {
  Hide(normalSlider, envSlider);
  if (isLastReward) return;
  sliderInUse = LeadsToPlace() ? envSlider : normalSlider;
  sliderInUse->maxValue = maxSliderVal;
  Show(sliderInUse);
}

void TR_RewardUI::OnEnterViewport() {
  // The exchange lets the contents grow only the first time, so scrolling back and forth does not
  // replay it.
  if (!std::exchange(wasInView_, true)) tween::Scale(statesParent, 1, 0.25f);
}

bool TR_RewardUI::IsClaimed() const {
  const Userprefs& prefs = Userprefs::Instance();
  const auto [type, index] = reward_;
  return road_ == RewardEconomyType::TR ? prefs.GetTRRewardStatus(index, type)
                                        : prefs.GetQuestsRewardStatus(index, type);
}

void TR_RewardUI::ShowWhetherClaimed() {
  SetShown(IsClaimed(), completeState);
  SetShown(!IsClaimed(), incompleteState);
  // A slot that is reached but unclaimed also loses its claimable state here, until
  // SetClaimableStateTrue is called again.
  Hide(claimableState);
}

void TR_RewardUI::SetClaimableStateTrue() {
  if (IsClaimed()) return;
  Show(claimableState);
  Hide(incompleteState);
}

std::vector<RewardData> TR_RewardUI::GetRewardList() const {
  // A chest stands for its contents, and any other reward is a list of itself.
  if (reward_.rewardType != TR_RewardTypes::Chest) return {reward_};
  return TRRewardManager::Instance().GetChestRewardsList(reward_.IndexInEconomy);
}

void TR_RewardUI::OnClickClaimBtn() {
  if (IsClaimed()) return;
  PlayEffectSound(SoundNames::UIClick);
  if (road_ == RewardEconomyType::TR) {
    TR_UIManager::Instance().OnClickClaimButton(
        GetRewardList(), AnswerTo(this, &TR_RewardUI::CallbackFromRewardPanel_OnOK_TR), claimBtn->Object().Position());
  } else {
    QuestsUIManager::Instance().OnClickClaimButton(GetRewardList(),
                                                   AnswerTo(this, &TR_RewardUI::CallbackFromRewardPanel_OnOK_Quests));
  }
}

void TR_RewardUI::CallbackFromRewardPanel_OnOK_TR() {
  ReportEvent(fmt::format("TrophyRoad:Claim:{}", reward_.rewardType));
  Userprefs::Instance().SetTRRewardStatus(reward_.IndexInEconomy, reward_.rewardType);
  ShowWhetherClaimed();
}

void TR_RewardUI::CallbackFromRewardPanel_OnOK_Quests() {
  ReportEvent(fmt::format("Quests:Reward:Claim:{}", reward_.rewardType));
  Userprefs::Instance().SetQuestsRewardStatus(reward_.IndexInEconomy, reward_.rewardType);
  ShowWhetherClaimed();
}

void TR_ItemRewardUI::Describe(Schema<TR_ItemRewardUI>& schema) {
  using Self = TR_ItemRewardUI;
  schema.Extends<TR_RewardUI>();
  schema.RequiredFields<&Self::rewardCount, &Self::adObject, &Self::watchAdBtn, &Self::adItem, &Self::adItemValue,
                        &Self::adCompleteObject>();
  schema.Operations<&Self::OnClickWatchAd>();
}

void TR_ItemRewardUI::OnEnable() { WhileEnabled(AdsManager::rewardUser, &TR_ItemRewardUI::OnReward); }

void TR_ItemRewardUI::Init(const ObjectForUI& obj, TR_Items item, int nextTrophies, int amount, RewardEconomyType road,
                           int roadIndex) {
  TR_RewardUI::Init(obj, item, nextTrophies, amount, road, roadIndex);
  rewardCount->text = std::to_string(amount);
  SetShown(amount >= 2, rewardCount);
  // Without a bonus the rewarded item keeps its default kind, None, which makes ShowBonus and
  // OnClickWatchAd stop at their first check.
  if (road != RewardEconomyType::TR || roadIndex < 0) return;
  rewardedItem_ = TRRewardManager::Instance().GetTR_RewardedAdItem(roadIndex);
  adEconomyIndex_ = roadIndex;
  adItem->sprite = TRRewardManager::Instance().GetSpriteFromSO(rewardedItem_.rewardType);
  adItemValue->text = std::to_string(rewardedItem_.rewardValue);
  ShowBonus(false);
}

void TR_ItemRewardUI::SetClaimableStateTrue() {
  // The base does nothing for a claimed reward, but the bonus is opened all the same, so the video
  // can still be watched after the claim.
  TR_RewardUI::SetClaimableStateTrue();
  ShowBonus(true);
}

void TR_ItemRewardUI::ShowBonus(bool isReached) {
  if (!IsCurrency(rewardedItem_.rewardType)) return;
  const bool isTaken = Userprefs::Instance().GetTRRewardAdStatus(adEconomyIndex_);
  Show(adObject);
  SetShown(isTaken, adCompleteObject);
  SetShown(!isTaken, watchAdBtn);
  // The button is visible before the stop is reached, but cannot be pressed until then.
  watchAdBtn->interactable = isReached && !isTaken;
}

void TR_ItemRewardUI::OnClickWatchAd() {
  if (!IsCurrency(rewardedItem_.rewardType)) return Hide(watchAdBtn);
  getReward_ = true;
  // Leaves word of which slot asked, because the answer goes out to every enabled item slot and
  // carries only the kind of video.
  Userprefs::Instance().lastClickedRewardAdTRItem = adEconomyIndex_;
  ReportEvent("TrophyRoad:ClaimAd:ClickWatchAd");
  AskForVideo(RewardsType::TrophyRoadReward);
}

void TR_ItemRewardUI::OnReward(RewardsType reward) {
  Userprefs& prefs = Userprefs::Instance();
  if (reward != RewardsType::TrophyRoadReward || prefs.lastClickedRewardAdTRItem != adEconomyIndex_) return;
  // Clears the request as it is read, so a second answer to one click pays nothing.
  if (!std::exchange(getReward_, false)) return;
  const auto [type, amount] = rewardedItem_;
  ReportEvent(fmt::format("TrophyRoad:ClaimAd:RewardClaimed:{}{}", type, amount));
  // Saved first, since ShowBonus reads it back to swap the button for the completed mark.
  prefs.SetTRRewardAdStatus(adEconomyIndex_, true);
  ShowBonus(true);
  TR_UIManager::Instance().PlayParticleEffect(type, watchAdBtn->Object().Position());
  AddCurrency(type, amount);
}

void TR_XPRewardUI::Describe(Schema<TR_XPRewardUI>& schema) {
  schema.Extends<TR_RewardUI>();
  schema.RequiredFields<&TR_XPRewardUI::confetti>();
}

Routine TR_XPRewardUI::Celebrate() {
  ShowAfresh(confetti);
  PlayEffectSound(SoundNames::Sparkle);
  tween::Scale(itemSprite->Object(), 1.5f, 0.5f).From(1.0f).Loops(2, LoopType::Yoyo).WithEase(Ease::Linear);
  co_await Seconds(1.5f);
  // This call records the chest as claimed, so the states are refreshed only after it.
  TR_UIManager::Instance().ShowXpPopUp(reward_.IndexInEconomy);
  ShowWhetherClaimed();
}

}  // namespace game
