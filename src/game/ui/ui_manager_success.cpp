/*
 * Decides what follows a won level, pays for it and leads on to the next scene. Flags set
 * beforehand choose between the bonus offer, the chapter chest and the success panel once a delay
 * has run out, and each flag is cleared as it is read. On the success panel, the next and home
 * buttons only record the choice and start a burst of coins. The end of that burst reads the
 * choice and leaves, perhaps after an interstitial. The bonus and chapter routes have no such
 * burst, so they pay the coins directly.
 */
#include "engine/render/render_image.h"
#include "game/core/campaign/level_sequencer.h"
#include "game/core/economy/economy_manager.h"
#include "game/core/economy/economy_so.h"
#include "game/core/saved/userprefs.h"
#include "game/core/screens/shared_menu_manager.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/levels_manager.h"
#include "game/progression/chests/xp_chest_reward_manager.h"
#include "game/progression/customization/costumes_reward.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/crosspromotion/ot_crosspromotions_manager.h"
#include "game/ui/panel_support.h"
#include "game/ui/ui_manager.h"

namespace game {

// Shows no panel yet. SuccessScreen reads the flag after its delay, so it has to be set by then.
void UIManager::EnableChapterSuccess() {
  Log::Info("OT >> Enable Chapter SuccessPanel");
  showChapterComplete = true;
  chapterChestPanel->Owe(Userprefs::Instance().levelPrefs.currentChapter);
}

void UIManager::ShowBonus() {
  Log::Info("OT >> Show bonus");
  showBonusLevel = true;
}

void UIManager::ShowCostumePopup() { showCostume = true; }

int UIManager::CompletedGlobalLevel() const {
  return LevelSequencer::Sequencer().OverallLevel(completedChapter, completedLevel);
}

int UIManager::GetCoinsAmountToAdd() const {
  return EconomySO::Economy().GetCoinsRecalculatedForLevel(CompletedGlobalLevel());
}

// Chapters are counted from zero but reported from one, while the level goes out as it is. Chapter
// 0, level 3 gives GamePlay:SuccessPanel:Chapter1:Level3:Shown.
void UIManager::ReportCompleted(std::string_view panel, std::string_view action) const {
  ReportEvent(fmt::format("GamePlay:{}:Chapter{}:Level{}:{}", panel, completedChapter + 1, completedLevel, action));
}

void UIManager::ReportBonus(std::string_view action) const {
  ReportEvent(fmt::format("GamePlay:BonusLevelPanel:Chapter{}:{}", completedChapter + 1, action));
}

void UIManager::EnableSuccessPanel() {
  Log::Info("OT >> EnableSuccessPanel");
  Hide(gamePlayPanel);
  Userprefs::Instance().FailLoadLevel = false;
  StartRoutine(SuccessScreen(4));
  EconomyManager::Instance().EnableCoinBanner();
  EconomyManager::Instance().EnableGemBanner();
}

// A bonus offer goes before everything else and returns early, leaving the chapter flag set and
// the level uncounted. Skipping the offer runs this routine again with no delay. The bonus flag is
// clear by then, so the second run counts the level once and goes on to the chest or the success
// panel.
Routine UIManager::SuccessScreen(float delay) {
  co_await Seconds(delay);
  if (std::exchange(showBonusLevel, false)) {
    // Moves the pending trophies into the total and zeroes them, so banking again on a second run
    // does not add the same ones twice.
    BankTrophies();
    EnableBonusPanel();
    co_return;
  }
  costumesReward->UpdateCostumeFiller();
  ++Userprefs::Instance().levelCompletedCount;
  if (std::exchange(showChapterComplete, false)) {
    BankTrophies();
    ShowChapterChest();
  } else {
    ShowSuccessPanel();
  }
}

void UIManager::ShowSuccessPanel() {
  ReportCompleted("SuccessPanel", "Shown");
  Show(successPanel);
  // A value of -1 means that there is no game to promote.
  if (const int game = Userprefs::Instance().currentGameCP; game != -1) {
    OTCrosspromotionsManager::Instance().ShowLevelCP_Small(game);
  }
  CameraController::Instance().SwitchCamera(GameStates::SuccessPanelActive);
  successHero->camera = CameraController::Instance().SecondaryCamera()->GetComponent<RenderImage>();
  PlayJingle(SoundNames::LevelComplete);
  rewardText->text = std::to_string(GetCoinsAmountToAdd());
  doubledRewardText->text = std::to_string(2 * GetCoinsAmountToAdd());
  trophyText->text = std::to_string(GetTrophiesToAdd());
  // The costume's popup comes first, and starts the trophies itself.
  if (!std::exchange(showCostume, false)) StartTrophyUpdate();
}

void UIManager::NextLevel() {
  // OnParticleCompletion reads this when the coins have landed, so it is set before the burst
  // starts. The home button sets it to false for the same reason.
  PlayNextLevel = true;
  PlayEffectSound(SoundNames::ButtonClick);
  StartRoutine(CoinBurst());
  ReportCompleted("SuccessPanel", "NextClicked");
}

void UIManager::OnClickSuccessHomeBtn() {
  PlayEffectSound(SoundNames::ButtonClick);
  ReportCompleted("SuccessPanel", "HomeClicked");
  PlayNextLevel = false;
  Userprefs::Instance().ShowMainMenu = true;
  StartRoutine(CoinBurst());
}

Routine UIManager::CoinBurst() {
  // At once, so that a second finger cannot be paid too.
  Hide(DoubleCoinBtn, multiplier, NextBtn, HomeBtn, replayLevelBtn);
  co_await NextFrame();
  PayCoins(coinEffectTrail, GetCoinsAmountToAdd());
}

// The money is saved as the trail starts, not as the coins land. The particles carry no amount,
// but their end is what moves the player on.
void UIManager::PayCoins(Ref<PanelParticles> burst, int amount) {
  burst->attractor = EconomyManager::Instance().cashIcon;
  EconomyManager::Instance().PlayCoinTrail(burst);
  UpdateCurrencyAfterSuccess(amount);
}

void UIManager::UpdateCurrencyAfterSuccess(float addition) {
  Userprefs::SaveCurrency(Userprefs::GetCurrency() + addition);
  SharedMenuManager::Instance().CashUpdate();
}

void UIManager::OnParticleSound() {
  PlayEffectSound(SoundNames::CoinCollectTick);
  EconomyManager::Instance().cashIcon->SetLocalScale(1);
}

// The choice is cleared as it is read, so it cannot leak into a later burst. Going home waits one
// more second, while the next level does not.
void UIManager::OnParticleCompletion() {
  Hide(coinEffectTrail);
  if (std::exchange(PlayNextLevel, false)) {
    AfterLevelEndAd("ContinueLevel", [this] { NextLevelCallback(); });
  } else {
    CallLater(1, [this] { AfterHomeAd("OkLevel"); });
  }
}

void UIManager::AfterLevelEndAd(const std::string& placement, std::function<void()> continuation) {
  Userprefs& prefs = Userprefs::Instance();
  // The flag is tested first so that it is cleared even on early levels. With the tests swapped, a
  // low level would cut the check short and the flag would spare the player an ad some levels
  // later. With IAdSkipComplete at 3, level 5 skips the ad if the flag is set and shows it if not.
  if (std::exchange(prefs.RadWatchedSuccess, false) || completedLevel < prefs.IAdSkipComplete) return continuation();
  AfterInterstitial(placement, std::move(continuation));
}

void UIManager::NextLevelCallback() {
  ReportCompleted("SuccessPanel", "Continue");
  LoadNextLevel();
}

void UIManager::LoadNextLevel(bool toMenu) {
  HideSmallPromotion();
  HideEndPanels();
  // Set before the level changes, so that the choice between menu and play is already in place
  // when the next level is asked for.
  Userprefs::Instance().ShowMainMenu = toMenu;
  LevelsManager::Instance().NextLevel();
}

void UIManager::ReplayLevel() {
  HideSmallPromotion();
  HideEndPanels();
  LevelsManager::Instance().ReplayLevel();
  Userprefs::Instance().ShowMainMenu = false;
}

void UIManager::OnClick2XBtn() {
  // Hidden before the video is asked for, so that a second tap cannot ask for another.
  Hide(DoubleCoinBtn);
  ReportCompleted("SuccessPanel", "2XClicked");
  AskForVideo(RewardsType::DoubleCoins);
  PlayEffectSound(SoundNames::ButtonClick);
}

// Bypasses AfterLevelEndAd, so no interstitial comes between this burst and the next level.
void UIManager::OnParticleCompletion_Rewarded() { LoadNextLevel(); }

void UIManager::Deactivate2xTrails() {
  HideSmallPromotion();
  Hide(coinEffectTrail2X);
}

void UIManager::EnableBonusPanel() {
  ReportBonus("Shown");
  Show(bonusLevelPanel);
  PlayEffectSound(SoundNames::Sparkle);
}

void UIManager::DisableBonusPanel() { Hide(bonusLevelPanel); }

void UIManager::OnClickPlayBonusLevel() {
  ReportBonus("PlayClicked");
  PlayEffectSound(SoundNames::ButtonClick);
  AdsManager::Instance().ShowRewardedAd(RewardsType::BonusLevel, "BonusLevelPanel", nullptr, true);
}

void UIManager::PlayBonusLevel() {
  // This route never reaches the success panel and its burst, so the coins of the won level are
  // paid here.
  UpdateCurrencyAfterSuccess(GetCoinsAmountToAdd());
  DisableBonusPanel();
  // The level hub has already counted past the level that was won.
  const int bonusLevel = LevelsManager::Instance().levelIndex;
  LevelPrefs& saved = Userprefs::Instance().levelPrefs;
  saved.SetLevelLockStatus(saved.currentChapter, bonusLevel, true);
  saved.unlockedLevel = bonusLevel;
  LoadNextLevel();
}

void UIManager::OnClickSkipBonus() {
  ReportBonus("SkipClicked");
  StartRoutine(SuccessScreen(0));
  DisableBonusPanel();
  PlayEffectSound(SoundNames::ButtonClick);
  LevelsManager::Instance().SkipBonusPrefs();
}

void UIManager::ShowChapterChest() {
  // The saved chapter has already moved past the finished one: at 2, the chest is the one for
  // chapter index 1. At 0 there is no finished chapter, and nothing is shown.
  const int finished = Userprefs::Instance().levelPrefs.currentChapter - 1;
  if (finished < 0) return;
  chapterChestPanel->Init(chapterReward_SO->GetXPRewardItem(finished), finished);
  HideSmallPromotion();
  Show(chapterChestPanel);
  PlayJingle(SoundNames::LevelComplete);
}

void UIManager::ShowChapterScreen() {
  ReportCompleted("ChapterPanel", "Shown");
  Show(chapterSuccessPanel, chapPlayBtn, chapLaterBtn);
  PlayJingle(SoundNames::LevelComplete);
}

void UIManager::OnClickChapterPlayBtn() { LeaveChapterScreen("Play", false); }

void UIManager::OnClickChapterLaterBtn() { LeaveChapterScreen("Later", true); }

// One word names both events and the ad placement. Play reports PlayClicked, asks for an ad as
// ChapterPlay, and reports Play once the way is free.
void UIManager::LeaveChapterScreen(const std::string& choice, bool toMenu) {
  ReportCompleted("ChapterPanel", choice + "Clicked");
  // The coins are paid inside the continuation, so they are added only when the ad is over or has
  // been skipped. The choice is captured by value because this call may have returned long before.
  AfterLevelEndAd("Chapter" + choice, [this, choice, toMenu] {
    ReportCompleted("ChapterPanel", choice);
    UpdateCurrencyAfterSuccess(GetCoinsAmountToAdd());
    Hide(chapterSuccessPanel);
    LoadNextLevel(toMenu);
  });
}

}  // namespace game
