#include "game/ui/menu/meta_buttons.h"

#include "game/core/shared_menu_manager.h"
#include "game/core/userprefs.h"
#include "game/player/powerups/powerup_manager.h"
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
  schema.RequiredFields<&MetaButton::notification, &MetaButton::notiCount>();
}

void MetaButton::ButtonAnimationOnPlayClick() {
  tween::MoveAnchored(Rect::Of(Object()), tween::Axis::X, 300, 0.5f).WithEase(Ease::Linear);
}

void MetaButton::ShowCount(int count) {
  SetShown(count > 0, notification);
  notiCount->text = std::to_string(count);
}

void TrophyRoadBtn::Describe(Schema<TrophyRoadBtn>& schema) {
  using Self = TrophyRoadBtn;
  schema.Extends<MetaButton>();
  schema.RequiredFields<&Self::slider, &Self::trophyParticles, &Self::trophyBtnIcon, &Self::overlayForTR>();
  schema.Operations<&Self::OnClickTrophyRoadButton, &Self::AnimateTrophyIconWithParticles, &Self::OnFinishParticles>();
}

void TrophyRoadBtn::OnStart() {
  // Also while the menu is away, for the road opens after a success too.
  TR_UIManager::PanelClose.Add(this, &TrophyRoadBtn::UpdateNotifications);
  SetNotificationsOnStart();
  if (!Userprefs::Instance().levelPrefs.LevelFromAD) CheckTRStatus();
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
  if (pending == 0 || !Userprefs::Instance().ShowMainMenu) return;
  Userprefs::SaveTrophiesToAdd(0);
  if (SharedMenuManager::Instance().IsTrophyRoadComplete()) return;
  Userprefs::SaveTrophies(Userprefs::GetTrophies() + pending);
  ShowAfresh(trophyParticles);
  const float reached = slider->Value() + pending;
  if (reached < slider->maxValue) {
    tween::Slide(slider, reached, 0.5f).Delay(1);
    return;
  }
  Show(overlayForTR);
  PlayEffectSound(SoundNames::CoinSpread);
  tween::Slide(slider, slider->maxValue, 0.5f).From(0.0f).Delay(3);
  CallLater(4, [this] {
    OnClickTrophyRoadButton();
    Hide(overlayForTR);
  });
}

void TrophyRoadBtn::AnimateTrophyIconWithParticles() {
  PlayEffectSound(SoundNames::CoinCollectTick);
  tween::Scale(trophyBtnIcon, 1.2f, 0.1f).From(1.0f);
}

void TrophyRoadBtn::OnFinishParticles() { tween::Scale(trophyBtnIcon, 1, 0.1f); }

void TrophyRoadBtn::OnClickTrophyRoadButton() {
  OpenScreen("TrophyRoad", SharedMenuManager::Instance().trophyRoadPanel);
}

void AbilityBtn::Describe(Schema<AbilityBtn>& schema) {
  schema.Extends<MetaButton>();
  schema.Operations<&AbilityBtn::OnClickAbilityButton>();
}

void AbilityBtn::OnEnable() {
  WhileEnabled(TR_UIManager::PanelClose, &AbilityBtn::SetNotification);
  WhileEnabled(AbilityUIManager::PanelClosed, &AbilityBtn::SetNotification);
}

void AbilityBtn::SetNotification() {
  const Userprefs& prefs = Userprefs::Instance();
  prefs.TotalUnlockedPowerups = PowerupManager::Instance().GetUnlockedCount();
  ShowCount(prefs.TotalUnlockedPowerups - prefs.PreviouslyUnlockedPowerupsCount);
}

void AbilityBtn::OnClickAbilityButton() {
  const Userprefs& prefs = Userprefs::Instance();
  prefs.PreviouslyUnlockedPowerupsCount = prefs.TotalUnlockedPowerups.Get();
  OpenScreen("Ability", SharedMenuManager::Instance().abilityPanel);
}

void QuestsBtn::Describe(Schema<QuestsBtn>& schema) {
  schema.Extends<MetaButton>();
  schema.RequiredFields<&QuestsBtn::slider>();
  schema.Operations<&QuestsBtn::OnClickQuestsButton>();
}

void QuestsBtn::OnEnable() {
  WhileEnabled(QuestsUIManager::QuestCrossClicked, &QuestsBtn::SetSlider);
  WhileEnabled(QuestsUIManager::QuestClaimed, &QuestsBtn::SetSlider);
  WhileEnabled(QuestsUIManager::QuestsRenewed, &QuestsBtn::SetSlider);
  SetShown(*QuestsManager::QuestWasCompleted, notification);
}

void QuestsBtn::SetSlider() {
  int total = 0, obtained = 0;
  for (const auto& rows : {QuestsManager::Instance().SpawnedDRList, QuestsManager::Instance().SpawnedWRList}) {
    for (const Ref<QuestUIItem>& row : rows) {
      total += row->GetTotalStarsCount();
      obtained += row->GetClaimedCount();
    }
  }
  const Ref<Slider> panelSlider =
      SharedMenuManager::Instance().questsPanel->GetComponent<QuestsUIManager>()->GetPanelSlider();
  slider->maxValue = panelSlider->maxValue = total;
  slider->SetValue(obtained);
  Tween::KillAll(panelSlider);
  tween::Slide(panelSlider, obtained, 1);
}

void QuestsBtn::OnClickQuestsButton() {
  *QuestsManager::QuestWasCompleted = false;
  Hide(notification);
  OpenScreen("Quests", SharedMenuManager::Instance().questsPanel);
}

}  // namespace game
