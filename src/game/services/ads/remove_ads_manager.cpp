#include "game/services/ads/remove_ads_manager.h"

#include "game/services/ads/ads_manager.h"
#include "game/services/answer.h"
#include "game/services/ga_manager.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

const Registered<RemoveAdsManager> registered;

}  // namespace

void RemoveAdsManager::Describe(Schema<RemoveAdsManager>& schema) {
  schema.Extends<GenericSingleton>();
  schema.Fields<&RemoveAdsManager::noAdsPanel>();
  schema.Operations<&RemoveAdsManager::OnClickClose>();
}

void RemoveAdsManager::EnableDisableNoAdsPanel(bool status) {
  GAManager::Instance().NewDesignEvent(status ? "NoAds:NoAdPanel:Open" : "NoAds:NoAdPanel:Close");
  SetActiveIfSet(noAdsPanel, status);
  if (status && !noAdsPanel) OnClickClose();  // Nothing may wait for a panel that cannot be closed.
}

void RemoveAdsManager::OnClickClose() {
  if (!std::exchange(isAutoOpen, false)) return EnableDisableNoAdsPanel(false);
  AdsManager::Instance().ShowInterstitialAd(
      RewardsType::None, AnswerTo(&UIManager::Instance(), &UIManager::RetryLevelCallbackFail), "RetryLevelFail");
}

}  // namespace game
