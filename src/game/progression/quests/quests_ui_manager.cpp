/*
 * Fills the quest rows and runs the screen that holds them beside the star road. A row keeps its
 * own copy of the quest, while progress and claims live in Userprefs, reached through the member
 * pointers that QuestPeriod::Of gives for the row's list, so daily and weekly rows share one path.
 * Init has to come before a row's other methods, as they rely on the quest, index and list it
 * stores. A claim pays the stars, records itself and then has the screen play the star effect.
 */
#include "game/progression/quests/quests_ui_manager.h"

#include "game/core/saved/counts.h"
#include "game/progression/quests/quest_period.h"
#include "game/progression/rewards/reward_panel_manager.h"
#include "game/ui/menu/main_menu_manager.h"
#include "game/ui/panel_support.h"

namespace game {

const Registered<QuestUIItem, QuestsUIManager> registered;

void QuestUIItem::Describe(Schema<QuestUIItem>& schema) {
  using Self = QuestUIItem;
  schema.RequiredFields<&Self::QuestText, &Self::StarRewardCount, &Self::slider, &Self::icon, &Self::icons,
                        &Self::ClaimBtn, &Self::NormalState, &Self::CompleteState, &Self::ClaimedState>();
  schema.Operations<&Self::OnClickGoBtn, &Self::OnClickClaimBtn>();
}

// The three fields are set first because SetObtainedText, called last, reads the quest and,
// through GetClaim, the index and list.
void QuestUIItem::Init(const QuestItem& itemInfo, int index, QuestType qType) {
  quest_ = itemInfo;
  myIndex = index;
  list_ = qType;
  // The pattern is data, hence fmt::runtime: "Win {0} games" with a repeat count of 5 reads "Win 5
  // games". A malformed pattern makes fmt throw.
  QuestText->text = fmt::format(fmt::runtime(quest_.QuestText), quest_.repeatCount);
  StarRewardCount->text = std::to_string(quest_.rewardCount);
  icon->sprite = icons[quest_.type];
  slider->maxValue = quest_.repeatCount;
  SetObtainedText(index, qType);
}

// Expects the row's own index and list, since GetClaim looks at the stored ones and not at these
// arguments.
void QuestUIItem::SetObtainedText(int index, QuestType qType) {
  Userprefs& prefs = Userprefs::Instance();
  const QuestPeriod& period = QuestPeriod::Of(qType);
  // Progress is counted by quest type but claimed by index, so two quests of one type in a list
  // advance together and are still claimed separately.
  const int progress = (prefs.*period.GetCounter)(quest_.type);
  (prefs.*period.SaveProgress)(index, progress);
  slider->SetValue(progress);
  // With a repeat count of 3, a progress of 2 stays normal; from 3 on, the saved claim decides
  // between claimed and complete.
  if (progress < quest_.repeatCount) return SetNormalState();
  GetClaim() ? SetClaimedState() : SetCompleteState();
}

void QuestUIItem::ShowOnly(Ref<SceneObject> state) {
  for (const Ref<SceneObject>& each : {NormalState, CompleteState, ClaimedState}) SetShown(each == state, each);
}

int QuestUIItem::GetObtainedStarsCount() {
  SetObtainedText(myIndex, list_);
  // The counter can run past the goal, so it is capped: 7 actions towards a goal of 5 give 5.
  return std::min((Userprefs::Instance().*QuestPeriod::Of(list_).GetCounter)(quest_.type), quest_.repeatCount);
}

int QuestUIItem::GetClaimedCount() const { return (Userprefs::Instance().*QuestPeriod::Of(list_).GetClaimed)(myIndex); }

bool QuestUIItem::GetClaim() const { return (Userprefs::Instance().*QuestPeriod::Of(list_).IsClaimed)(myIndex); }

void QuestUIItem::SaveClaim(int count) { (Userprefs::Instance().*QuestPeriod::Of(list_).SaveClaimed)(myIndex, count); }

void QuestUIItem::OnClickGoBtn() {
  PlayEffectSound(SoundNames::ButtonClick);
  ReportEvent("Quests:GoClicked");
  // The quests screen listens to this while it is enabled and closes itself through DisablePanel.
  GoClicked.Raise();
  Userprefs::Instance().levelPrefs.SetLevelFromAD(true);
  MainMenuManager::Instance().LoadGamePlay();
}

void QuestUIItem::OnClickClaimBtn() {
  // The claim is saved further down in this same call, so another press on a claimed row pays
  // nothing.
  if (GetClaim()) return;
  PlayEffectSound(SoundNames::ButtonClick);
  ReportEvent(fmt::format("Quests:{}Quest:ClaimClicked", QuestPeriod::Of(list_).name));
  Userprefs::SaveStars(AddCounts(Userprefs::GetStars(), quest_.rewardCount));
  SaveClaim(quest_.rewardCount);
  SetClaimedState();
  QuestsUIManager::Instance().PlayEffect(ClaimBtn->Object().Position());
}

void QuestsUIManager::Describe(Schema<QuestsUIManager>& schema) {
  using Self = QuestsUIManager;
  schema.Extends<GenericSingleton>();
  schema.RequiredFields<&Self::rewardsPanel, &Self::questsPanel, &Self::rewardActiveState, &Self::questActiveState,
                        &Self::road, &Self::rewardPanel, &Self::panelSlider, &Self::panelObtainedStars,
                        &Self::panelTotalStars, &Self::starParticle>();
  schema.Operations<&Self::OnClickCrossBtn, &Self::OnClickRewardsBtn, &Self::OnClickQuestsBtn, &Self::AddStars,
                    &Self::DailyRewardsInit, &Self::WeeklyRewardsInit, &Self::OnDisableRewardPanel>();
}

// Hides the wallet for as long as the screen is open; OnDisable brings it back.
void QuestsUIManager::OnEnable() {
  WhileEnabled(QuestUIItem::GoClicked, &QuestsUIManager::DisablePanel);
  ShowWallet(false);
}

// Both the cross and the Go button close the screen by deactivating its object, so undoing things
// here covers either way out.
void QuestsUIManager::OnDisable() {
  ShowWallet(true);
  Hide(starParticle);
}

// The flag and its negation drive the two pairs, so one tab is shown and the other hidden. OnStart
// also gets here through DailyRewardsInit, so the first opening counts as a press of the quests
// tab.
void QuestsUIManager::ShowTab(bool rewards) {
  PlayEffectSound(SoundNames::ButtonClick);
  ReportEvent(rewards ? "Quests:RewardCLicked" : "Quests:QuestsCLicked");
  SetShown(rewards, rewardsPanel, rewardActiveState);
  SetShown(!rewards, questsPanel, questActiveState);
}

void QuestsUIManager::OnClickQuestsBtn() { ShowTab(false); }

void QuestsUIManager::OnClickRewardsBtn() {
  ShowTab(true);
  const QuestsManager& quests = QuestsManager::Instance();
  // The road is rebuilt at each press. Its coins and gems come from the star road's own
  // definitions, which the lambda looks up by kind.
  road->Build(quests.StarRoad(), [&quests](TR_RewardTypes type) { return quests.DefinitionOf(type); });
  SetSliderValue();
  road->ScrollToCurrent(0);
}

void QuestsUIManager::SetSliderValue() { road->Fill(Userprefs::GetStars(), 0.2f); }

void QuestsUIManager::OnClickCrossBtn() {
  QuestCrossClicked.Raise();
  PlayEffectSound(SoundNames::ButtonClick);
  ReportEvent("Quests:CrossClicked");
  DisablePanel();
  MainMenuManager::Instance().ShowOverallCP();
}

// The callback waits in the reward panel until OK is pressed, and is then passed on with each
// reward paid.
void QuestsUIManager::OnClickClaimButton(std::vector<RewardData> rewards, std::function<void()> callback) {
  Show(rewardPanel);
  rewardPanel->DisplayReward(std::move(rewards), std::move(callback));
}

void QuestsUIManager::PlayEffect(Vec3 btnPos) {
  PlayEffectSound(SoundNames::CoinSpread);
  ShowAfresh(starParticle);
  Rect::Of(starParticle->Object()).SetScreenPosition(Vec2(btnPos));
}

// Registered as an operation so that content can bind it. QuestClaimed is raised here and not in
// the row's claim handler.
void QuestsUIManager::AddStars() {
  PlayEffectSound(SoundNames::StarsCollect);
  QuestClaimed.Raise();
}

}  // namespace game
