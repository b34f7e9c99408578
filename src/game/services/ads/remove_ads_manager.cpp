/*
 * Counts the videos watched toward freedom from ads and carries out the two removals, one
 * permanent and one timed. A video rewarded as NoAds raises the count; spending it starts a
 * countdown or sets the permanent flag. timer, timerActive and runUpdate drive the countdown in
 * OnFrame, while Userprefs holds the count, the flags and the time left. When the time is up,
 * FinishTimedRemoval tells the offers and calls the ads back.
 */
#include "game/services/ads/remove_ads_manager.h"

#include "engine/device/app_state.h"
#include "game/core/saved/userprefs.h"
#include "game/core/sound/sound_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/answer.h"
#include "game/services/ga_manager.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

const Registered<RemoveAdsManager> registered;

void Report(const std::string& path) { GAManager::Instance().NewDesignEvent(path); }

void SaveNow() { Userprefs::Instance().SavePrefs(); }

}  // namespace

void RemoveAdsManager::Describe(Schema<RemoveAdsManager>& schema) {
  using Self = RemoveAdsManager;
  schema.Extends<GenericSingleton>();
  schema.Fields<&Self::adsToRemovePermanent, &Self::adsToRemoveTemporary, &Self::noAdsMainMenuBtn,
                &Self::noAdsSettingBtn, &Self::noAdsPauseBtn, &Self::noAdsPanel, &Self::noAdsObj, &Self::noAdsTimer>();
  schema.Operations<&Self::OnRemoveAdsButtonClicked, &Self::NoAdsBtnClicked, &Self::OnClickClose>();
}

void RemoveAdsManager::OnEnable() {
  WhileEnabled(AdsManager::rewardUser, &RemoveAdsManager::OnAdWatched);
  // The system may end a game in the background without notice, so the time left is stored on the
  // way there and not just on quitting.
  WhileEnabled(AppState::BackgroundChanged, [this](bool inBackground) {
    if (inBackground) SaveTimeLeft();
  });
  WhileEnabled(AppState::Quitting, &RemoveAdsManager::SaveTimeLeft);
}

void RemoveAdsManager::OnStart() {
  Userprefs& prefs = Userprefs::Instance();
  *adsWatched = prefs.GetRemoveAdsWatchCount();
  if (prefs.GetValue("RemoveAds", false)) DisableNoAdsBtns();
  if (!prefs.RemoveAdsReward) return;
  if (prefs.NoAdsTime > 0) {
    SetActiveIfSet(noAdsObj, true);
    timer = prefs.NoAdsTime;
    timerActive = runUpdate = true;
    Log::Info("OT >> Start No Ads Timer");
  } else {
    FinishTimedRemoval();  // Nothing would ever end a timed removal that has no time left.
  }
}

void RemoveAdsManager::OnDisable() { SaveTimeLeft(); }

// Stores 0 when no countdown runs, which OnStart treats as time that has run out.
void RemoveAdsManager::SaveTimeLeft() { Userprefs::Instance().NoAdsTime = runUpdate ? static_cast<float>(timer) : 0; }

void RemoveAdsManager::OnRemoveAdsButtonClicked() {
  SoundManager::Instance().PlaySoundEffect(SoundNames::ButtonClick);
  AdsManager::Instance().ShowRewardedAd(RewardsType::NoAds, "NoAds", nullptr, true);
}

void RemoveAdsManager::OnAdWatched(RewardsType reward) {
  if (reward != RewardsType::NoAds) return;
  ++*adsWatched;
  // Stored before the event is raised, because NoAdsCount reads the count back from Userprefs.
  Userprefs::Instance().SetRemoveAdsWatchCount(*adsWatched);
  SaveNow();
  UpdateNoAdsWatchCount.Raise();
  Report("NoAds:NoAdPanel:ClaimReward");
}

void RemoveAdsManager::RemoveAdsPermanent() {
  Report("NoAds:NoAdsPanel:NoAdPermanent:Reward");
  EnableDisableNoAdsPanel(false);
  DisableNoAdsBtns();
  Userprefs::Instance().SetValue("RemoveAds", true);
  AdsManager::Instance().DestroyBannerAd();
  timerActive = runUpdate = false;
  SetActiveIfSet(noAdsObj, false);
  timer = 0;
}

void RemoveAdsManager::NoAdsTimerReward() {
  Report("NoAds:NoAdsPanel:NoAdTemporary:Reward");
  Userprefs::Instance().RemoveAdsReward = true;
  ActivateTimer(Userprefs::Instance().NoAdsDuration);
  AdsManager::Instance().DestroyBannerAd();
  SetActiveIfSet(noAdsObj, true);
}

void RemoveAdsManager::ActivateTimer(float totalSeconds) {
  timerActive = true;
  // Time left is added on in whole seconds: 90.7 left plus 600 new gives 690.
  if (timer > 0) totalSeconds += std::floor(timer);
  timer = totalSeconds;
  runUpdate = true;
}

// For example, 3725 seconds is 62 minutes and 5 seconds, shown as "02:05". The clamp covers the
// last frame, which can take the timer below zero.
std::string RemoveAdsManager::CountdownText(double seconds) {
  const auto whole = static_cast<long>(std::max(seconds, 0.0));
  return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

void RemoveAdsManager::OnFrame(float dt) {
  if (!runUpdate) return;
  if (timerActive) {
    timer -= dt;
    if (noAdsTimer) noAdsTimer->SetText(CountdownText(timer));
    // The frame that uses up the time still updates the label to 00:00; the next one finishes the
    // removal.
    timerActive = timer > 0;
    return;
  }
  FinishTimedRemoval();
}

void RemoveAdsManager::FinishTimedRemoval() {
  Log::Info("OT >> No Ads Time Finished");
  // This flag and runUpdate must be off before the calls at the end: the refresh in NoAdsCount
  // tests the flag, and LoadAdsAfterRemoveFinished returns early if either is on.
  Userprefs::Instance().RemoveAdsReward = false;
  SetActiveIfSet(noAdsObj, false);
  timer = 0;
  timerActive = runUpdate = false;
  // Raised ahead of the count event, so that NoAdsCount has cleared activated when its refresh
  // runs.
  OnNoAdsTimeFinished.Raise();
  UpdateNoAdsWatchCount.Raise();
  LoadAdsAfterRemoveFinished();
}

void RemoveAdsManager::LoadAdsAfterRemoveFinished() {
  if (runUpdate || Userprefs::Instance().RemoveAdsReward) return;
  Log::Info("OT >> Ads are back after the timed removal");
  AdsManager& ads = AdsManager::Instance();
  ads.UnHideBanner();
  ads.LoadInterstitialAd(2);
  ads.LoadAppOpenAd(3);
}

void RemoveAdsManager::DisableNoAdsBtns() {
  SetActiveIfSet(noAdsMainMenuBtn, false);
  SetActiveIfSet(noAdsSettingBtn, false);
  SetActiveIfSet(noAdsPauseBtn, false);
}

// Opening a panel that is not set counts as closing it at once. That inner call goes to the
// interstitial or passes false, so it cannot loop.
void RemoveAdsManager::EnableDisableNoAdsPanel(bool status) {
  Report(status ? "NoAds:NoAdPanel:Open" : "NoAds:NoAdPanel:Close");
  SetActiveIfSet(noAdsPanel, status);
  if (status && !noAdsPanel) OnClickClose();  // Nothing may wait for a panel that cannot be closed.
}

void RemoveAdsManager::AutoOpenPanel() {
  // Set first, as a missing panel makes the next call consume the flag at once.
  isAutoOpen = true;
  EnableDisableNoAdsPanel(true);
}

void RemoveAdsManager::NoAdsBtnClicked() {
  Report("NoAds:BtnClicked");
  EnableDisableNoAdsPanel(true);
}

void RemoveAdsManager::OnClickClose() {
  // An automatic opening leads on to an interstitial and the level retry; the exchange clears the
  // flag, so a later manual opening closes normally.
  if (!std::exchange(isAutoOpen, false)) return EnableDisableNoAdsPanel(false);
  AdsManager::Instance().ShowInterstitialAd(
      RewardsType::None, AnswerTo(&UIManager::Instance(), &UIManager::RetryLevelCallbackFail), "RetryLevelFail");
}

// Takes off the price and keeps the rest: 12 videos less 10 leaves 2. Nothing stops the count at
// 0, so callers must have checked it.
void RemoveAdsManager::ResetAdsWatchedCounter(int decrement) {
  *adsWatched -= decrement;
  Userprefs::Instance().SetRemoveAdsWatchCount(*adsWatched);
  SaveNow();
  UpdateNoAdsWatchCount.Raise();
}

}  // namespace game
