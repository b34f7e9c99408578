/*
 * Drives the menu's buttons for the trophy road, the abilities and the quests: each keeps its
 * badge up to date and opens its screen through OpenScreen. Figures come from Userprefs and the
 * managers, and the buttons redraw on the events of those screens. The trophy button also banks
 * pending trophies when it starts, and the quests button writes its star sums to the quests panel
 * as well as to itself.
 */
#include "game/ui/menu/meta_buttons.h"

#include "game/core/saved/counts.h"
#include "game/core/saved/userprefs.h"
#include "game/core/screens/shared_menu_manager.h"
#include "game/player/powerups/catalogue/powerup_manager.h"
#include "game/progression/abilities/ability_ui_manager.h"
#include "game/progression/quests/quests_ui_manager.h"
#include "game/progression/rewards/tr_ui_manager.h"
#include "game/ui/panel_support.h"

namespace game {
namespace {

const Registered<TrophyRoadBtn, AbilityBtn, QuestsBtn> registered;

void OpenScreen(const char* name, Ref<SceneObject> screen) {
  ReportEvent(fmt::format("MainMenu:{}:Clicked", name));
  HideSmallPromotion();
  Show(screen);
  PlayEffectSound(SoundNames::UIClick);
}

}  // namespace

void MetaButton::Describe(Schema<MetaButton>& schema) {
  schema.RequiredFields<&MetaButton::notification, &MetaButton::notiCount, &MetaButton::Target>();
}

void MetaButton::ButtonAnimationOnPlayClick() {
  // Turned off so that no tap can open a screen while the button moves away; without a Button the
  // move still runs.
  if (const Ref<Button> button = GetComponent<Button>()) button->interactable = false;
  tween::Move(Object(), Target->Position(), 0.5f).WithEase(Ease::Linear);
}

void MetaButton::ShowCount(int count) {
  SetShown(count > 0, notification);
  notiCount->text = std::to_string(count);
}

void TrophyRoadBtn::Describe(Schema<TrophyRoadBtn>& schema) {
  using Self = TrophyRoadBtn;
  schema.Extends<MetaButton>();
  schema.RequiredFields<&Self::slider, &Self::trophyParticles, &Self::trophyBtnIcon, &Self::overlayForTR>();
  schema.Operations<&Self::OnClickTrophyRoadButton, &Self::CheckTRStatus, &Self::AnimateTrophyIconWithParticles,
                    &Self::OnFinishParticles>();
}

void TrophyRoadBtn::OnStart() {
  // Also while the menu is away, for the road opens after a success too.
  TR_UIManager::PanelClose.Add(this, &TrophyRoadBtn::UpdateNotifications);
  SetNotificationsOnStart();
  if (!Userprefs::Instance().levelPrefs.LevelFromAD()) CheckTRStatus();
}

void TrophyRoadBtn::SetNotificationsOnStart() {
  ShowCount(Userprefs::Instance().trRewardsClaimCount);
  SetSlider();
}

void TrophyRoadBtn::UpdateNotifications() {
  Userprefs::Instance().trRewardsClaimCount = *TR_RewardUI::ClaimableCount;
  SetNotificationsOnStart();
}

void TrophyRoadBtn::SetSlider() { TRRewardManager::Instance().ShowStretch(*slider, Userprefs::GetTrophies()); }

void TrophyRoadBtn::CheckTRStatus() {
  const int pending = Userprefs::GetTrophiesToAdd();
  // Returning here leaves the pending trophies saved, so a later call can still bank them.
  if (pending == 0 || !Userprefs::Instance().ShowMainMenu) return;
  // Cleared before they are banked, so a second call finds 0 and cannot add them twice.
  Userprefs::SaveTrophiesToAdd(0);
  if (SharedMenuManager::Instance().IsTrophyRoadComplete()) return;
  // Brings the bar to the banked trophies, from which the sum below starts. With the bar at 40 of
  // 100, 30 pending slide it to 70; with the bar at 80 they give 110, so the bar runs from 0 to
  // full and the road opens.
  SetSlider();
  const float reached = slider->Value() + pending;
  Userprefs::SaveTrophies(AddCounts(Userprefs::GetTrophies(), pending));
  ShowAfresh(trophyParticles);
  if (reached < slider->maxValue) {
    tween::Slide(slider, reached, 0.5f).Delay(1);
    return;
  }
  Show(overlayForTR);
  PlayEffectSound(SoundNames::CoinSpread);
  slider->SetValue(0);
  tween::Slide(slider, slider->maxValue, 0.5f).Delay(3);
  // The slide ends at 3 + 0.5 seconds, so the screen opens half a second after the bar is full.
  // The overlay stays up until then.
  CallLater(4, [this] {
    OnClickTrophyRoadButton();
    Hide(overlayForTR);
  });
}

void TrophyRoadBtn::AnimateTrophyIconWithParticles() {
  PlayEffectSound(SoundNames::CoinCollectTick);
  // Starting from 1 each time keeps pulses that come close together from building on a half-grown
  // icon; OnFinishParticles brings it back to 1.
  tween::Scale(trophyBtnIcon, 1.2f, 0.1f).From(1.0f);
}

void TrophyRoadBtn::OnFinishParticles() { tween::Scale(trophyBtnIcon, 1, 0.1f); }

void TrophyRoadBtn::OnClickTrophyRoadButton() {
  OpenScreen("TrophyRoad", SharedMenuManager::Instance().trophyRoadPanel);
}

void AbilityBtn::Describe(Schema<AbilityBtn>& schema) {
  schema.Extends<MetaButton>();
  schema.Fields<&AbilityBtn::canvasComp>();
  schema.Operations<&AbilityBtn::OnClickAbilityButton>();
}

void AbilityBtn::OnEnable() {
  WhileEnabled(TR_UIManager::PanelClose, &AbilityBtn::AbilityNotification);
  WhileEnabled(AbilityUIManager::PanelClosed, &AbilityBtn::AbilityNotification);
}

void AbilityBtn::AbilityNotification() {
  // Undoes the alpha of 0 that OnClickAbilityButton sets, so the button returns when a screen
  // closes. canvasComp is optional, hence the test.
  if (canvasComp) canvasComp->alpha = 1;
  SetNotification();
}

void AbilityBtn::SetNotification() {
  const Userprefs& prefs = Userprefs::Instance();
  prefs.TotalUnlockedPowerups = PowerupManager::Instance().GetUnlockedCount();
  // A count that fell, as after a reset of the catalogue, leaves the badge as it was.
  if (const int unseen = prefs.TotalUnlockedPowerups - prefs.PreviouslyUnlockedPowerupsCount; unseen >= 0)
    ShowCount(unseen);
}

void AbilityBtn::OnClickAbilityButton() {
  const Userprefs& prefs = Userprefs::Instance();
  if (canvasComp) canvasComp->alpha = 0;
  // All that were counted as unlocked now count as seen: with 7 unlocked and 5 seen the badge said
  // 2, and the next SetNotification gets 0 and hides it, unless more were unlocked meanwhile.
  prefs.PreviouslyUnlockedPowerupsCount = prefs.TotalUnlockedPowerups.Get();
  OpenScreen("Ability", SharedMenuManager::Instance().abilityPanel);
}

void QuestsBtn::Describe(Schema<QuestsBtn>& schema) {
  schema.Extends<MetaButton>();
  schema.RequiredFields<&QuestsBtn::slider, &QuestsBtn::obtainedStars, &QuestsBtn::totalStars>();
  schema.Operations<&QuestsBtn::OnClickQuestsButton>();
}

void QuestsBtn::OnEnable() {
  WhileEnabled(QuestsUIManager::QuestCrossClicked, &QuestsBtn::SetSlider);
  WhileEnabled(QuestsUIManager::QuestClaimed, &QuestsBtn::SetSlider);
  WhileEnabled(QuestsUIManager::QuestsRenewed, &QuestsBtn::SetSlider);
  if (*QuestsManager::QuestWasCompleted) EnableNotification();
  StartRoutine(CallSetSlider(0.01f));
}

Routine QuestsBtn::CallSetSlider(float delay) {
  co_await Seconds(delay);
  SetSlider();
}

void QuestsBtn::SetSlider() {
  // The total goes first, so that the obtained stars are set on a bar that already has its new
  // range.
  SetTotalStarsValue();
  SetObtainedStarsValue();
}

namespace {

/// Adds up a figure of the rows on offer in the current day and week.
int SumOfRows(int (QuestUIItem::*figure)() const) {
  const QuestsManager& quests = QuestsManager::Instance();
  int sum = 0;
  for (const auto& [rows, count] : {std::pair(&quests.SpawnedDRList, quests.dailyRewardsSpawnCount),
                                    std::pair(&quests.SpawnedWRList, quests.weeklyRewardsSpawnCount)}) {
    // The smaller of the two bounds wins: a count of 5 with 3 rows in the list reads 3 rows, and
    // an empty list adds 0.
    for (int row = 0; row < std::min<int>(count, std::ssize(*rows)); ++row) sum += ((*(*rows)[row]).*figure)();
  }
  return sum;
}

QuestsUIManager& QuestsScreen() { return *SharedMenuManager::Instance().questsPanel->GetComponent<QuestsUIManager>(); }

}  // namespace

void QuestsBtn::SetTotalStarsValue() {
  const int total = SumOfRows(&QuestUIItem::GetTotalStarsCount);
  slider->maxValue = total;
  totalStars->text = std::to_string(total);
  QuestsScreen().GetPanelSlider()->maxValue = total;
  QuestsScreen().GetPanelTotalStars()->text = std::to_string(total);
}

void QuestsBtn::SetObtainedStarsValue() {
  const int obtained = SumOfRows(&QuestUIItem::GetClaimedCount);
  slider->SetValue(obtained);
  obtainedStars->text = std::to_string(obtained);
  const Ref<Slider> panelSlider = QuestsScreen().GetPanelSlider();
  // Ends a slide still running from an earlier update, which would otherwise pull the same slider
  // towards an old sum.
  Tween::KillAll(panelSlider);
  tween::Slide(panelSlider, obtained, 1);
  QuestsScreen().GetPanelObtainedStars()->text = std::to_string(obtained);
}

void QuestsBtn::OnClickQuestsButton() {
  *QuestsManager::QuestWasCompleted = false;
  Hide(notification);
  OpenScreen("Quests", SharedMenuManager::Instance().questsPanel);
}

}  // namespace game
