/*
 * Shows one large card per request and falls back step by step when there is none to show.
 * ShowCrossPromotionAd picks the first slot, each slot method passes a Slot table to ShowSlotAd,
 * and that either shows the ad or goes on to the method the table names. The steps run one way,
 * Category to Overall to Backfill to ShowDefaultCP, so a request comes to an end. ShowLargeCP
 * builds the panel for campaign ads and built-in cards alike and reports through either the
 * no-inventory or the displayed callback.
 */
#include "game/services/crosspromotion/cross_promotion_panel.h"
#include "game/services/crosspromotion/ot_crosspromotions_manager.h"

// The full-screen card: a campaign's slots in turn, then the built-in entries.

namespace game {
namespace {

using Self = OTCrosspromotionsManager;

constexpr const char* kNotInitialized = "CrossPromotion API not initialized yet...";

}  // namespace

/// One step of the full-screen chain, with the events of its name and the steps that follow it.
struct OTCrosspromotionsManager::Slot {
  // These five and the log text are what differs between slots on the way through ShowSlotAd, so
  // one method can serve them all.
  CPEvents show, noInventory, displayed, click, close;
  std::shared_ptr<CrossPromotionAd> (CPCampaignInfo::*get)() const;
  // Null ends the chain: ShowSlotAd then goes to ShowDefaultCP.
  void (OTCrosspromotionsManager::*next)(Display, Notice, Notice, int);          // When the ad is missing or clicked.
  // Kept apart from next because Category skips Overall when there is no model and goes straight
  // to Backfill.
  void (OTCrosspromotionsManager::*withoutModel)(Display, Notice, Notice, int);  // When there is no campaign model.
  const char* clickedLog;
};

void OTCrosspromotionsManager::ShowCrossPromotionAd(Display displayCallback, Notice closedCallback,
                                                    Notice clickedCallback, int defaultCPIndex) {
  // Every third request starts with Overall: a counter of 3 does, 4 and 5 start with Category, and
  // 6 is Overall again.
  if (adsCounter % 3 != 0) {
    ShowCategoryAd(std::move(displayCallback), std::move(closedCallback), std::move(clickedCallback), defaultCPIndex);
  } else {
    ShowOverallAd(std::move(displayCallback), std::move(closedCallback), std::move(clickedCallback), defaultCPIndex);
  }
  // Counts requests, whether or not a card came up.
  ++adsCounter;
}

void OTCrosspromotionsManager::ShowCategoryAd(Display display, Notice closed, Notice clicked, int index) {
  // Static because the handlers in ShowSlotAd keep a reference to the slot and may run after this
  // call has returned. The same holds for the two slots below.
  static const Slot slot{CPEvents::CPCategoryShow,
                         CPEvents::CPCategoryNoInventory,
                         CPEvents::CPCategoryDisplayed,
                         CPEvents::CPCategoryClick,
                         CPEvents::CPCategoryClose,
                         &CPCampaignInfo::GetCategoryCP,
                         &Self::ShowOverallAd,
                         &Self::ShowBackfillAd,
                         "Level Ad already clicked, will show Overall instead..."};
  ShowSlotAd(slot, std::move(display), std::move(closed), std::move(clicked), index);
}

void OTCrosspromotionsManager::ShowOverallAd(Display display, Notice closed, Notice clicked, int index) {
  static const Slot slot{CPEvents::CPOverallShow,
                         CPEvents::CPOverallNoInventory,
                         CPEvents::CPOverallDisplayed,
                         CPEvents::CPOverallClick,
                         CPEvents::CPOverallClose,
                         &CPCampaignInfo::GetOverallCP,
                         &Self::ShowBackfillAd,
                         &Self::ShowBackfillAd,
                         "Overall Ad already clicked, will show BackfillCP instead..."};
  ShowSlotAd(slot, std::move(display), std::move(closed), std::move(clicked), index);
}

void OTCrosspromotionsManager::ShowBackfillAd(Display display, Notice closed, Notice clicked, int index) {
  // Both steps are null, so a miss here leads to the built-in cards.
  static const Slot slot{CPEvents::CPBackfillShow,
                         CPEvents::CPBackfillNoInventory,
                         CPEvents::CPBackfillDisplayed,
                         CPEvents::CPBackfillClick,
                         CPEvents::CPBackfillClose,
                         &CPCampaignInfo::GetBackfillCP,
                         nullptr,
                         nullptr,
                         "Backfill Ad already clicked, will show defaultCP instead..."};
  ShowSlotAd(slot, std::move(display), std::move(closed), std::move(clicked), index);
}

void OTCrosspromotionsManager::ShowSlotAd(const Slot& slot, Display display, Notice closed, Notice clicked, int index) {
  // Moves the callbacks out when there is a step to take, so it has to be the last thing a path
  // does; each use below returns at once.
  const auto goOn = [&](auto step) {
    if (step) return (this->*step)(std::move(display), std::move(closed), std::move(clicked), index);
    ShowDefaultCP(index, display, closed, clicked);
  };
  // Before initialisation no slot events are sent and the built-in card is tried directly.
  if (!isCPInitialized) {
    OTLogger::Log(kNotInitialized);
    return ShowDefaultCP(index, display, closed, clicked);
  }
  // Sent before it is known whether there is an ad, so a request that falls from Category to
  // Overall sends the show event of both.
  OTAnalyticsHelper::Log(slot.show);
  if (!campaignInfo) {
    OTAnalyticsHelper::Log(slot.noInventory);
    return goOn(slot.withoutModel);
  }
  const std::shared_ptr<CrossPromotionAd> ad = ((*campaignInfo).*slot.get)();
  if (!ad) {
    OTAnalyticsHelper::Log(slot.noInventory);
    return goOn(slot.next);
  }
  // An ad clicked earlier leads to the next step with a log line but without a no-inventory event.
  if (ad->GetClickedStatus()) {
    OTLogger::Log(slot.clickedLog);
    return goOn(slot.next);
  }
  const Ref<Self> self = this;
  // The handlers hold their own copies of the callbacks, because the click and close ones may run
  // after this call. The first one reaches the manager through the Ref above and tests it before
  // use.
  ShowLargeCP(
      ad,
      [self, &slot, display, closed, clicked, index] {
        OTAnalyticsHelper::Log(slot.noInventory);
        if (!self) return;
        if (slot.next) return ((*self).*slot.next)(display, closed, clicked, index);
        self->ShowDefaultCP(index, display, closed, clicked);
      },
      [&slot, display] {
        OTAnalyticsHelper::Log(slot.displayed);
        if (display) display(true);
      },
      [&slot, closed] {
        OTAnalyticsHelper::Log(slot.close);
        if (closed) closed();
      },
      [&slot, ad, clicked] {
        // Marked before the caller hears of the click, so a request made from that callback
        // already passes this ad over.
        ad->SetClickedStatus(true);
        OTAnalyticsHelper::Log(slot.click);
        if (clicked) clicked();
      });
}

void OTCrosspromotionsManager::ShowDefaultCP(int defaultCPIndex, const Display& display, const Notice& closed,
                                             const Notice& clicked) {
  OTAnalyticsHelper::Log(CPEvents::CPDefaultShow);
  // Two ways lead to -1: no built-in entries at all, or GetDefaultCPIndex giving it. The next line
  // must not index the list with it.
  const int index = defaultCrossPromotions.empty() ? -1 : GetDefaultCPIndex(defaultCPIndex);
  const CPCard card = index == -1 ? nullptr : defaultCrossPromotions[index].GetGenericCP(publishingStore);
  if (!card) {
    // The end of the chain, where the caller is told false; the closed callback is not called in
    // that case.
    OTAnalyticsHelper::Log(CPEvents::CPDefaultError);
    if (display) display(false);
    return;
  }
  ShowLargeCP(
      card,
      [display] {
        OTAnalyticsHelper::Log(CPEvents::CPDefaultError);
        if (display) display(false);
      },
      [display] {
        OTAnalyticsHelper::Log(CPEvents::CPDefaultDisplayed);
        if (display) display(true);
      },
      [closed] {
        OTAnalyticsHelper::Log(CPEvents::CPDefaultClose);
        if (closed) closed();
      },
      [card, clicked] {
        card->SetClickedStatus(true);
        OTAnalyticsHelper::Log(CPEvents::CPDefaultClick);
        if (clicked) clicked();
      });
}

void OTCrosspromotionsManager::ShowLargeCP(const CPCard& cp_obj, const Notice& noInventoryCallback,
                                           const Notice& displayedCallback, const Notice& closedCallback,
                                           Notice clickedCallback) {
  const std::string name = "CP_AD_Large_" + CrossPromotionUtils::GetEnumValue(gameOrientation);
  // The name carries the orientation, so a panel missing for this layout counts as no inventory
  // and the chain goes on.
  if (!Content::Exists(name)) {
    Log::Warning("There is no panel {} for a promotion", name);
    return noInventoryCallback();
  }
  const Ref<SceneObject> panelObject = Instantiate(Template(name));
  // Hidden until its content is in, which is why the search below has to include hidden objects.
  panelObject->SetActive(false);
  const Ref<CrossPromotionPanel> panel = panelObject->GetComponentInChildren<CrossPromotionPanel>(Include::Hidden);
  // A panel that refuses the ad is destroyed before the callback, which may go on to build the
  // next panel.
  if (!panel || !panel->SetCrossPromotionAd(cp_obj)) {
    panelObject->Destroy();
    return noInventoryCallback();
  }
  // Runs while the panel is still hidden, so the displayed event comes before the card itself.
  displayedCallback();
  panelObject->SetActive(true);
  panel->DisplayAd(
      [this, panelObject, closedCallback] {
        // The caller is told first; the panel is destroyed 0.15 s later.
        closedCallback();
        StartRoutine(RemoveLater(panelObject));
      },
      std::move(clickedCallback));
}

// In real time, as the panel runs, so that a game frozen under it does not keep it.
Routine OTCrosspromotionsManager::RemoveLater(Ref<SceneObject> panel) {
  co_await RealSeconds(0.15f);
  // The panel may already be gone after the wait.
  if (panel) panel->Destroy();
}

}  // namespace game
