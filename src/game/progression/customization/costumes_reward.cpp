/*
 * Moves a progress bar towards the next costume with each counted level and, when the bar is full,
 * opens a panel that offers the costume. UpdateCostumeFiller picks the costume and animates the
 * bar, then hands over to OpenClaimPanel. The free button and a rewarded video both end in Claim.
 * These steps share currentCostume_, which points into the list of the CostumesData asset, so that
 * list must not be resized meanwhile.
 */
#include "game/progression/customization/costumes_reward.h"

#include <cfenv>
#include <cfloat>

#include "engine/render/canvas/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/drawing.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/panel_particles.h"
#include "engine/ui/visuals/picture.h"
#include "game/core/saved/userprefs.h"
#include "game/progression/customization/character_customization.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/panel_support.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

const Registered<CostumesData, CostumesReward> registered;

const Saved<int> levelsCounted{"SkinsLevelCount"};

/// Equal but for the rounding of floats.
bool Approximately(float a, float b) {
  // The 8 * FLT_MIN floor matters at zero: without it two zeros would get a tolerance of zero, and
  // the strict < would fail.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * FLT_MIN);
}

// Rounds to the nearest whole percent, with halves going to the even number in the default
// rounding mode: 0.125 gives 12%, 0.375 gives 38%.
std::string Percent(float fill) { return fmt::format("{}%", static_cast<int>(std::nearbyint(fill * 100))); }

}  // namespace

void CostumeItemData::Describe(Schema<CostumeItemData>& schema) {
  using Self = CostumeItemData;
  schema.Fields<&Self::type, &Self::variationID, &Self::requiredLevels, &Self::costume, &Self::filler>();
}

// Saved entries are found by this text, so a change to the format, or to a costume's variationID,
// loses the progress stored under it.
std::string CostumeItemData::Key(std::string_view what) const {
  return fmt::format("{}_{}_{}", type, variationID, what);
}

void CostumeItemData::isShown(bool shown) {
  _isShown = shown;
  SaveIsShown(shown);
}

float CostumeItemData::LoadFillProgress() const { return Saved<float>(Key("Fill"), 0); }

void CostumeItemData::SaveFillProgress(float fill) const {
  Saved<float>(Key("Fill")) = fill;
  Userprefs::SavePrefs();
}

bool CostumeItemData::LoadIsShown() const { return Saved<bool>(Key("IsShown")); }

void CostumeItemData::SaveIsShown(bool shown) const {
  Saved<bool>(Key("IsShown")) = shown;
  Userprefs::SavePrefs();
}

void CostumeItemData::InitializeShownState() { isShown(LoadIsShown()); }

bool CostumeItemData::isAlreadyUnlocked() const { return Userprefs::Instance().GetCustomBought(type, variationID); }

void CostumeItemData::SetAsUnlocked() {
  Userprefs& prefs = Userprefs::Instance();
  prefs.SetCustomBought(type, variationID, true);
  prefs.SetCustomLastSelected(type, variationID);
  isShown(true);
}

// Clears the saved values only: _isShown in memory follows at the next InitializeShownState, and
// what was bought stays bought.
void CostumesData::ResetProgress() {
  for (const CostumeItemData& costume : costumes) {
    costume.SaveFillProgress(0);
    costume.SaveIsShown(false);
  }
}

void CostumesReward::Describe(Schema<CostumesReward>& schema) {
  using Self = CostumesReward;
  schema.RequiredFields<&Self::costumesData, &Self::costumeItem, &Self::filler, &Self::progressText,
                        &Self::claimCostumePanel, &Self::watchAdBtn, &Self::freeClaimBtn, &Self::loseItBtn,
                        &Self::costumeItemImage, &Self::costumeItemFiller, &Self::handTutorial, &Self::renderImage,
                        &Self::claimAfterLoseItBtn, &Self::confetti>();
  schema.Fields<&Self::pipkin>();
  schema.Operations<&Self::OnClickFreeClaimBtn, &Self::OnClickWatchAd, &Self::OnClickLoseIt, &Self::ShowLoseItBtn>();
}

void CostumesReward::OnEnable() { WhileEnabled(AdsManager::rewardUser, &CostumesReward::AdsManager_RewardUser); }

void CostumesReward::OnStart() { LoadShownStates(); }

void CostumesReward::LoadShownStates() {
  for (CostumeItemData& costume : costumesData->costumes) costume.InitializeShownState();
  shownLoaded_ = true;
}

void CostumesReward::UpdateCostumeFiller() {
  // The screen counts a level before it is first shown, and so before this has started.
  if (!shownLoaded_) LoadShownStates();
  // Counted and saved before the animation, so quitting during it does not lose the level.
  levelsCounted = levelsCounted + 1;
  Userprefs::SavePrefs();
  currentSkinsLevel = levelsCounted;
  renderImage->SetActive(false);
  currentCostume_ = NextCostume();
  if (!currentCostume_) {
    costumeItem->Object().SetActive(false);
    Object().SetActive(false);
    renderImage->SetActive(true);
    return;
  }
  costumeItem->sprite = currentCostume_->costume;
  filler->sprite = currentCostume_->filler;
  // A fill still running from an earlier call would go on moving the bar after the reset below.
  filling_.Kill();
  filler->SetFillAmount(0);
  ShowProgress(0);
  const float reached = static_cast<float>(currentSkinsLevel) / static_cast<float>(currentCostume_->requiredLevels);
  // With requiredLevels 4 and 3 levels counted, reached is 0.75. The saved fill is a lower bound,
  // so the bar does not fall back: 0.75 saved against 0.5 reached stays at 0.75.
  const float progress = std::max(currentCostume_->LoadFillProgress(), std::clamp(reached, 0.0f, 1.0f));
  const float newProgress = std::clamp(progress, 0.0f, 1.0f);
  const bool full = Approximately(newProgress, 1);
  if (full) UIManager::Instance().ShowCostumePopup();
  if (Approximately(newProgress, filler->FillAmount())) return;
  // The fill is saved only when the bar arrives; if it is cut short, the next call works it out
  // again from the level count.
  filling_ = tween::Fill(filler, newProgress, 1)
                 .OnUpdate([this] { ShowProgress(filler->FillAmount()); })
                 .OnComplete([this, newProgress, full] {
                   currentCostume_->SaveFillProgress(newProgress);
                   if (full) OpenClaimPanel();
                 });
}

void CostumesReward::PaintNextCostumeAhead() {
  if (!shownLoaded_) LoadShownStates();
  const CostumeItemData* next = NextCostume();
  if (!next) return;
  PaintAhead(*costumeItem, next->costume);
  PaintAhead(*filler, next->filler);
}

// List order decides which costume comes first. Null means that none is left to offer.
CostumeItemData* CostumesReward::NextCostume() const {
  for (CostumeItemData& costume : costumesData->costumes) {
    if (!costume.isAlreadyUnlocked() && !costume.isShown()) return &costume;
  }
  return nullptr;
}

void CostumesReward::ShowProgress(float fill) { progressText->text = Percent(fill); }

void CostumesReward::OpenClaimPanel() {
  // Marked when the panel opens rather than when the costume is claimed, so one that is turned
  // down is not picked by NextCostume again.
  currentCostume_->isShown(true);
  currentSkinsLevel = 0;
  // The next costume counts from zero: if it needs 5 levels and has no saved fill, the next win
  // shows 20%.
  levelsCounted = 0;
  Userprefs::SavePrefs();
  ReportEvent("GamePlay:SkinReward:ShowPopup");
  costumeItemImage->sprite = currentCostume_->costume;
  costumeItemFiller->sprite = currentCostume_->filler;
  claimCostumePanel->SetActive(true);
  // Variation 1 of whichever slot is given without a video. The others show the video button at
  // once and the button to decline 1.5 seconds later.
  const bool free = currentCostume_->variationID == 1;
  watchAdBtn->Object().SetActive(!free);
  loseItBtn->SetActive(false);
  freeClaimBtn->SetActive(free);
  handTutorial->SetActive(free);
  if (!free) CallLater<&CostumesReward::ShowLoseItBtn>(1.5f);
}

void CostumesReward::ShowLoseItBtn() { loseItBtn->SetActive(true); }

void CostumesReward::OnClickFreeClaimBtn() { Claim(false); }

void CostumesReward::OnClickWatchAd() {
  ReportEvent("GamePlay:SkinReward:VideoClicked");
  PlayEffectSound(SoundNames::UIClick);
  watchAdBtn->interactable = false;
  AdsManager::Instance().ShowRewardedAd(RewardsType::NewItemUnlock, "NewItemReward", nullptr, true);
}

void CostumesReward::AdsManager_RewardUser(RewardsType reward) {
  // The chest pays for the same kind of video: only a costume that is on offer here is taken.
  const bool offered = claimCostumePanel->IsActiveSelf() || claimAfterLoseItBtn->IsActiveSelf();
  if (reward == RewardsType::NewItemUnlock && currentCostume_ && offered) Claim(true);
}

void CostumesReward::Claim(bool byVideo) {
  if (byVideo) ReportEvent("GamePlay:SkinReward:VideoReward");
  currentCostume_->SetAsUnlocked();
  costumeItem->Object().SetActive(false);
  renderImage->SetActive(true);
  progressText->Object().SetActive(false);
  pipkin->ApplyPartCustomization(currentCostume_->type, currentCostume_->variationID);
  StartRoutine(UIManager::Instance().UpdateTrophiesAfterCostumeReward());
  claimCostumePanel->SetActive(false);
  // With both objects hidden, offered is false in AdsManager_RewardUser, so a later reward of the
  // same kind does not claim the costume again.
  claimAfterLoseItBtn->SetActive(false);
  confetti->Object().SetActive(true);
  confetti->Play();
  PlayEffectSound(SoundNames::Happy);
  if (byVideo) Userprefs::Instance().RadWatchedSuccess = true;
}

void CostumesReward::OnClickLoseIt() {
  ReportEvent("GamePlay:SkinReward:LoseItClicked");
  claimCostumePanel->SetActive(false);
  // Keeps the offer open after the panel is gone: while this object is active,
  // AdsManager_RewardUser still accepts a video.
  claimAfterLoseItBtn->SetActive(true);
  StartRoutine(UIManager::Instance().UpdateTrophiesAfterCostumeReward());
}

}  // namespace game
