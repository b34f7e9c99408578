/*
 * Runs the power-up screen and the panel that sells experience. Open builds one AbilityItem per
 * power-up in the reward road's order; clicking a tile raises ItemHighlighted, and InitTryItPanel
 * answers by refreshing the tiles and the preview. The upgrade panel writes each purchase to
 * Userprefs and raises UpgradePanelClosed, on which ProgressBarInit redraws the level bar. The
 * parts share their state through Userprefs and PowerupManager, so values have to be stored before
 * an event is raised.
 */
#include "game/progression/abilities/ability_ui_manager.h"

#include "game/core/economy/economy_manager.h"
#include "game/core/economy/economy_so.h"
#include "game/core/saved/userprefs.h"
#include "game/player/powerups/catalogue/powerup_manager.h"
#include "game/progression/abilities/ability_upgrade_manager.h"
#include "game/progression/abilities/try_it_animations.h"
#include "game/progression/rewards/tr_reward_manager.h"
#include "game/ui/menu/main_menu_manager.h"
#include "game/ui/panel_support.h"

namespace game {
namespace {

const Registered<AbilityItem, PointToggle, AbilityUpgradePanel, AbilityUIManager> registered;

bool IsUnlocked(PowerUps type) { return PowerupManager::Instance().CheckIfUnlocked(type) == PowerupStatus::Unlocked; }

void Clicked(std::string_view what) {
  PlayEffectSound(SoundNames::UIClick);
  ReportEvent(fmt::format("AbilityPanel:{}:Clicked", what));
}

}  // namespace

void AbilityItem::Describe(Schema<AbilityItem>& schema) {
  using Self = AbilityItem;
  schema.RequiredFields<&Self::Selected, &Self::Normal, &Self::ItemImage, &Self::nameText, &Self::notification,
                        &Self::LockedButton>();
  schema.Operations<&Self::OnClickItemButton, &Self::OnClickLockedButton>();
}

void AbilityItem::ItemInit(Ref<Sprite> bg, Ref<Sprite> itemSprite, PowerUps type) {
  Normal->sprite = bg;
  ItemImage->sprite = itemSprite;
  nameText->text = PowerupManager::Instance().GetPowerUpName(type);
  type_ = type;
}

// `selected` is the power-up in use, not necessarily this one. A locked tile gets its lock button,
// whose click asks for a preview without selecting anything.
void AbilityItem::SetState(PowerUps selected) {
  SetShown(!IsUnlocked(type_), LockedButton);
  HighlightStateCheck(selected);
  SetNotification();
}

void AbilityItem::HighlightStateCheck(PowerUps type) { SetShown(IsUnlocked(type_) && type == type_, Selected); }

void AbilityItem::SetNotification() {
  SetShown(IsUnlocked(type_) && !Userprefs::Instance().WasButtonClicked(type_), notification);
}

void AbilityItem::OnClickItemButton() {
  ReportEvent(fmt::format("AbilityPanel:Powerup:{}:Selected", type_));
  PlayEffectSound(SoundNames::UIClick);
  // Both are stored before the event, because InitTryItPanel reads them back to set highlights and
  // badges.
  PowerupManager::Instance().SetCurrentPowerup(type_);
  Userprefs::Instance().SetPwrUpButtonClickedState(type_);
  ItemHighlighted.Raise(type_);
}

void AbilityUpgradePanel::Describe(Schema<AbilityUpgradePanel>& schema) {
  using Self = AbilityUpgradePanel;
  schema.RequiredFields<&Self::XPBar, &Self::LevelNo, &Self::pointsParent, &Self::pointsToSpawn, &Self::upgradeBtn,
                        &Self::upgradeBtnCoinsVal>();
  schema.Fields<&Self::coinsReqPerXP>();
  schema.Operations<&Self::OnClickUpgradeBtn, &Self::OnClickCrossBtn>();
}

void AbilityUpgradePanel::OnEnable() {
  if (coinsReqPerXP == -1) coinsReqPerXP = EconomySO::Economy().coinsPerXp;
  upgradeBtnCoinsVal->text = std::to_string(coinsReqPerXP);
  // Levels are stored from 0 and shown from 1. GetPoints throws past the table's end, so the panel
  // may open only while the saved level has a row.
  const int level = Userprefs::Instance().AbilityCurrentLevel;
  LevelNo->text = fmt::format("Level {}", level + 1);
  XPBar->maxValue = AbilityUpgradeManager::Instance().GetLevelReqXP(level);
  XPBar->SetValue(0);
  DestroyChildren(*pointsParent);
  for (const std::string& point : AbilityUpgradeManager::Instance().GetPoints(level))
    Instantiate(pointsToSpawn, pointsParent)->GetComponent<PointToggle>()->SetLabel(point);
  MoveBar(Userprefs::Instance().CurrentLevelXP);
}

// The button is off until the bar has arrived, half a second later, so purchases can't overlap. If
// the purchase completed a level, the button stays off and the panel closes itself 1.5 seconds
// after that.
void AbilityUpgradePanel::MoveBar(int xp) {
  upgradeBtn->interactable = false;
  tween::Slide(XPBar, xp, 0.25f).Delay(0.25f).OnComplete([this, xp] {
    // Integer division lights one point per full third: 4 of 6 gives 12 / 6 = 2, and 5 of 6 still
    // gives 2.
    LightPoints(3 * xp / static_cast<int>(XPBar->maxValue));
    upgradeBtn->interactable = !gainedLevel_ && Userprefs::GetCurrency() >= coinsReqPerXP;
    if (gainedLevel_) CallLater<&AbilityUpgradePanel::OnClickCrossBtn>(1.5f);
  });
}

// Goes through the points in child order, all with the same wait. None is switched off here.
void AbilityUpgradePanel::LightPoints(int count) {
  for (const Ref<PointToggle>& point : pointsParent->GetComponentsInChildren<PointToggle>()) {
    if (count-- > 0) tween::After(point, 0.25f, [point] { point->ToggleOn(); });
  }
}

void AbilityUpgradePanel::OnClickUpgradeBtn() {
  if (Userprefs::GetCurrency() < coinsReqPerXP) return;
  PlayEffectSound(SoundNames::UIClick);
  PlayEffectSound(SoundNames::CoinSpread);
  EconomyManager::Instance().CoinConsumeEffect(XPBar->Object());
  EconomyManager::Instance().ConsumeCoins(coinsReqPerXP);
  // Saved at once: the panel may be closed before the bar has moved.
  const Userprefs& prefs = Userprefs::Instance();
  // With 5 required and 4 saved, xp becomes 5: the level rises by one and 0 is stored, but the bar
  // still gets 5 and fills up against the old maximum.
  const int xp = prefs.CurrentLevelXP + 1;
  gainedLevel_ = xp >= XPBar->maxValue;
  prefs.CurrentLevelXP = gainedLevel_ ? 0 : xp;
  prefs.AbilityCurrentLevel = prefs.AbilityCurrentLevel + gainedLevel_;
  prefs.TotalXPEarned = prefs.TotalXPEarned + 1;
  MoveBar(xp);
}

// Serves the button and the delayed call from MoveBar. The pending call and the slide are
// cancelled so that neither can act on the panel once it is closed or opened again, and
// gainedLevel_ is reset as it is passed on.
void AbilityUpgradePanel::OnClickCrossBtn() {
  PlayEffectSound(SoundNames::UIClick);
  CancelCall<&AbilityUpgradePanel::OnClickCrossBtn>();
  Tween::KillAll(XPBar);
  UpgradePanelClosed.Raise(std::exchange(gainedLevel_, false));
  Object().SetActive(false);
}

void AbilityUIManager::Describe(Schema<AbilityUIManager>& schema) {
  using Self = AbilityUIManager;
  schema
      .RequiredFields<&Self::UpgradeBtn, &Self::LevelBar, &Self::XPBarLevelNo, &Self::upgradeParticle, &Self::infoText,
                      &Self::tryItBtn, &Self::iconBgList, &Self::ItemToSpawn, &Self::normalabilityParent,
                      &Self::lengendaryabilityParent, &Self::upgradePanel, &Self::animScript>();
  schema.Operations<&Self::OnClickCrossBtn, &Self::OnClickUpgradeBtn, &Self::OnClickTryItBtn>();
}

void AbilityUIManager::OnEnable() {
  WhileEnabled(AbilityUpgradePanel::UpgradePanelClosed, &AbilityUIManager::ProgressBarInit);
  WhileEnabled(AbilityItem::ItemHighlighted, &AbilityUIManager::InitTryItPanel);
  Hide(upgradeParticle);
  CallLater<&AbilityUIManager::Open>(0);  // When the preview's model is awake too.
}

void AbilityUIManager::Open() {
  // The tiles are built at the first opening and kept; later openings just refresh them.
  if (tiles_.empty()) {
    const TRRewardManager& road = TRRewardManager::Instance();
    for (const PowerUps type : road.GetPowerupsOrderList()) {
      const bool isLegendary = PowerupManager::Instance().CheckIfLegendary(type);
      tiles_.push_back(Instantiate(ItemToSpawn, isLegendary ? lengendaryabilityParent : normalabilityParent)
                           ->GetComponent<AbilityItem>());
      // false and true index the list as 0 and 1, so it needs both backgrounds.
      tiles_.back()->ItemInit(iconBgList.at(isLegendary), road.GetPowerupSpriteByType(type), type);
    }
  }
  ProgressBarInit(false);
  AnimateFirstRow();
  const PowerUps selected = PowerupManager::Instance().GetCurrentPowerup();
  InitTryItPanel(selected == PowerUps::None ? PowerUps::Sprint : selected);
}

void AbilityUIManager::ProgressBarInit(bool playUpgradeParticle) {
  const EconomySO& economy = EconomySO::Economy();
  // Rewinding first brings the button back to its normal size; a killed pulse would leave it at
  // whatever size it had reached.
  pulse_.Rewind();
  pulse_.Kill();
  if (Userprefs::GetCurrency() >= economy.coinsPerXp)
    pulse_ = tween::Scale(UpgradeBtn->Object(), 1.07f, 0.5f).From(1.0f).Loops(Tween::kForever, LoopType::Yoyo);
  if (playUpgradeParticle) {
    ShowAfresh(upgradeParticle);
    PlayEffectSound(SoundNames::Win);
    tween::Scale(XPBarLevelNo->Object().Parent(), 1.1f, 0.1f).From(1.0f).Loops(6, LoopType::Yoyo);
  }
  const int saved = Userprefs::Instance().AbilityCurrentLevel;
  // With TotalPlayerLevels 10, a saved level of 10 is the finished state: level is held at 9, the
  // label reads 10, the bar is full and the upgrade button is hidden. A saved 9 also reads 10 but
  // shows its real experience.
  const int level = std::min(saved, economy.TotalPlayerLevels - 1);
  const bool isTop = saved > level;
  XPBarLevelNo->text = std::to_string(level + 1);
  LevelBar->maxValue = AbilityUpgradeManager::Instance().GetLevelReqXP(level);
  LevelBar->SetValue(isTop ? LevelBar->maxValue : Userprefs::Instance().CurrentLevelXP.Get());
  SetShown(!isTop, UpgradeBtn);
}

// `type` is what is previewed, `selected` what is in use. They differ after a click on a locked
// tile: preview and text change, the highlight stays, and the try-out button is hidden.
void AbilityUIManager::InitTryItPanel(PowerUps type) {
  const PowerUps selected = PowerupManager::Instance().GetCurrentPowerup();
  for (const Ref<AbilityItem>& tile : tiles_) tile->SetState(selected);
  animScript->ActiveAbilityInTryItPanel(type);
  infoText->text = PowerupManager::Instance().GetPowerUpInfo(type);
  SetShown(selected != PowerUps::None && IsUnlocked(type), tryItBtn);
}

void AbilityUIManager::AnimateFirstRow() {
  tween::MoveAnchored(Rect::Of(*normalabilityParent), Vec2(0), 0.75f)
      .From(Vec2(-1080, 0))
      .Delay(0.1f)
      .WithEase(Ease::OutBack);
}

void AbilityUIManager::OnClickUpgradeBtn() {
  Clicked("Upgrade");
  Show(upgradePanel);
}

void AbilityUIManager::OnClickCrossBtn() {
  Clicked("Cross");
  PanelClosed.Raise();
  Object().SetActive(false);
  MainMenuManager::Instance().ShowOverallCP();
}

void AbilityUIManager::OnClickTryItBtn() {
  Clicked("TryIt");
  // Set before PlayLevel, so the flag is in place when the level starts.
  Userprefs::Instance().levelPrefs.SetLevelFromAD(true);
  MainMenuManager::Instance().PlayLevel();
  Object().SetActive(false);
}

}  // namespace game
