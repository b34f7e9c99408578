/*
 * Drives one offer of the no-ads panel from the saved count of watched videos. The manager's
 * events trigger a refresh, which shows the progress and either the button to watch more or the
 * one to activate. A click on activate has the manager grant the removal and deduct the videos,
 * which in turn raises the refresh again.
 */
#include "game/services/ads/no_ads_count.h"

#include "game/core/saved/userprefs.h"
#include "game/services/ads/remove_ads_manager.h"
#include "game/services/ga_manager.h"

namespace game {
namespace {

const Registered<NoAdsCount> registered;

void Show(const Ref<Button>& button, bool shown) {
  if (!button) return;
  button->Object().SetActive(shown);
  button->SetInteractable(shown);
}

}  // namespace

void NoAdsCount::Describe(Schema<NoAdsCount>& schema) {
  using Self = NoAdsCount;
  schema.RequiredFields<&Self::adsCountText, &Self::watchAdButton, &Self::activateNoAdsBtn>();
  schema.Fields<&Self::btnType>();
  schema.Operations<&Self::OnClickNoAds, &Self::OnClickActivateNoAds>();
}

void NoAdsCount::OnEnable() {
  WhileEnabled(RemoveAdsManager::UpdateNoAdsWatchCount, &NoAdsCount::UpdateNoAdsWatchCountText);
  WhileEnabled(RemoveAdsManager::OnNoAdsTimeFinished, &NoAdsCount::OnNoAdsTimeFinished);
}

void NoAdsCount::UpdateNoAdsWatchCountText() {
  const RemoveAdsManager& manager = RemoveAdsManager::Instance();
  adsWatched = Userprefs::Instance().GetRemoveAdsWatchCount();
  const int needed = btnType == NoAdsType::Temporary ? manager.adsToRemoveTemporary : manager.adsToRemovePermanent;
  Log::Info("OT >> No ads videos watched: {}", adsWatched);
  const std::string progress = fmt::format("{}/{}", adsWatched, needed);
  // While a timed removal runs, the temporary offer can be neither advanced nor taken, even with
  // enough videos saved up.
  if (btnType == NoAdsType::Temporary && Userprefs::Instance().RemoveAdsReward) {
    Show(watchAdButton, false);
    Show(activateNoAdsBtn, false);
    return adsCountText->SetText(progress);
  }
  if (adsWatched >= needed) {
    adsCountText->SetText(progress);
    return RemoveAdsReward();
  }
  // Activation lowers the count, say from 10 to 0; without this exit the watch button would come
  // back under a removal already granted.
  if (activated) return;
  activateNoAdsBtn->Object().SetActive(false);
  Show(watchAdButton, true);
  adsCountText->SetText(progress);
}

void NoAdsCount::OnNoAdsTimeFinished() {
  activated = false;
  // Undoes the lock set while the timed removal ran; RemoveAdsReward turns the button's object on
  // but does not make it interactable.
  activateNoAdsBtn->SetInteractable(true);
}

void NoAdsCount::OnClickNoAds() {
  GAManager::Instance().NewDesignEvent(fmt::format("NoAds:NoAdPanel:{}:GetNowClicked", btnType));
}

void NoAdsCount::OnClickActivateNoAds() {
  activateNoAdsBtn->Object().SetActive(false);
  GAManager::Instance().NewDesignEvent(fmt::format("NoAds:NoAdPanel:{}:ActivateClicked", btnType));
  RemoveAdsManager& manager = RemoveAdsManager::Instance();
  // Set ahead of the manager calls, since ResetAdsWatchedCounter raises the event whose refresh
  // reads it.
  activated = true;
  if (btnType == NoAdsType::Temporary) {
    manager.NoAdsTimerReward();
    manager.ResetAdsWatchedCounter(manager.adsToRemoveTemporary);
  } else {
    manager.ResetAdsWatchedCounter(manager.adsToRemovePermanent);
    manager.RemoveAdsPermanent();
  }
}

void NoAdsCount::RemoveAdsReward() {
  Show(watchAdButton, false);
  activateNoAdsBtn->Object().SetActive(true);
}

}  // namespace game
