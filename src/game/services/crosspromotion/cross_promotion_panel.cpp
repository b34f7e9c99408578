/*
 * Puts a promoted game's card on screen, either as a timed full-screen panel or as a small icon,
 * and opens its store link when tapped. A caller first hands over the card with
 * SetCrossPromotionAd and goes on to DisplayAd only if that returned true. The full-screen panel
 * then runs a routine that reveals its buttons in steps, while its timer draws the same countdown
 * separately. A tap runs the caller's callback before the link is opened.
 */
#include "game/services/crosspromotion/cross_promotion_panel.h"

#include "engine/device/device.h"
#include "game/services/crosspromotion/cp_log.h"
#include "game/services/crosspromotion/ot_crosspromotions_manager.h"

namespace game {
namespace {

const Registered<CPAdTimer> timerRegistered;
const Registered<CrossPromotionPanel> panelRegistered;
const Registered<CrossPromotionPanelSmall> smallRegistered;
const Registered<CrossPromotionPlaceholder> placeholderRegistered;

// Seconds, and the second wait starts when the first ends, so the close button appears after 5 + 3
// = 8.
constexpr float kCountdown = 5;
constexpr float kBeforeClose = 3;

// A missing sprite throws even where no picture is set to show it. SetCrossPromotionAd catches
// this and turns the card down.
void Show(Ref<Picture> picture, Ref<Sprite> sprite, const char* what) {
  if (!sprite) throw std::runtime_error(fmt::format("the card has no {}", what));
  if (picture) picture->sprite = sprite;
}

template <class T>
void SetActive(const Ref<T>& thing, bool active) {
  if (thing) thing->Object().SetActive(active);
}

}  // namespace

// A campaign names the link: only the web and the store may be opened from it.
void OpenStoreLink(const CrossPromotionAdGeneric& card) {
  // The tracking text begins with '&', so it extends a query that the card's Url must already
  // have.
  const std::string link = card.Url + OTCrosspromotionsManager::GetTrackingParams(card.cpType);
  // Without a colon, find gives npos and substr returns the whole text, so a bare "https" would
  // look like a good scheme. The npos test below rules that out. The comparison is case-sensitive.
  const std::string scheme = card.Url.substr(0, card.Url.find(':'));
  if (card.Url.find(':') == std::string::npos || (scheme != "http" && scheme != "https" && scheme != "market")) {
    return Log::Warning("A promotion's link '{}' is not opened", card.Url);
  }
  Device::OpenLink(link);
}

void CrossPromotionPlaceholder::Describe(Schema<CrossPromotionPlaceholder>& schema) {
  schema.RequiredFields<&CrossPromotionPlaceholder::placeholder>();
  schema.Fields<&CrossPromotionPlaceholder::place>();
}

// The conditional yields the manager's field itself, so the assignment goes to one of the two.
// Each enabling overwrites what an earlier placeholder of that kind had set.
void CrossPromotionPlaceholder::OnEnable() {
  OTCrosspromotionsManager& manager = OTCrosspromotionsManager::Instance();
  (place == CPPlace::Overall ? manager.smallCP_OVR_Obj : manager.smallCP_LEVEL_Obj) = placeholder;
}

void CPAdTimer::Describe(Schema<CPAdTimer>& schema) { schema.Fields<&CPAdTimer::timerBar, &CPAdTimer::timerLbl>(); }

void CPAdTimer::Init(float time) {
  totalTime = timeRemaining = time;
  Draw();
  timerIsRunning = true;
}

void CPAdTimer::OnFrame(float) {
  if (timerIsRunning) {
    if (timeRemaining > 0) {
      timeRemaining -= Clock::RealDelta();
    } else {
      // The last subtraction may pass zero, so the frame after it puts the value back to exactly 0
      // and stops the count.
      timeRemaining = 0;
      timerIsRunning = false;
    }
  }
  Draw();
}

void CPAdTimer::Draw() {
  // The cast cuts off the fraction: 4.9 seconds left reads "4", and the whole last second reads
  // "0".
  if (timerLbl) timerLbl->SetText(std::to_string(static_cast<int>(std::max(timeRemaining, 0.0f))));
  // Before Init and after OnDisable the total is 0, and the test avoids dividing by it.
  if (timerBar) timerBar->SetFillAmount(totalTime > 0 ? timeRemaining / totalTime : 0);
}

void CPAdTimer::OnDisable() {
  timerIsRunning = false;
  totalTime = timeRemaining = 0;
  if (timerLbl) timerLbl->SetText("");
  if (timerBar) timerBar->SetFillAmount(0);
}

void CrossPromotionPanel::Describe(Schema<CrossPromotionPanel>& schema) {
  using Self = CrossPromotionPanel;
  schema.Fields<&Self::iconImg, &Self::promoImg, &Self::gameTitleLbl, &Self::descriptionLbl, &Self::bottomPanel,
                &Self::adTimer, &Self::crossBtn>();
  schema.Operations<&Self::OnClickDownloadNow_Btn, &Self::OnClickClose_Btn>();
}

bool CrossPromotionPanel::SetCrossPromotionAd(const CPCard& ad) {
  if (!ad) return false;
  // The card is kept before its pictures are checked, so cpAd and the texts may already have
  // changed when this returns false.
  cpAd = ad;
  try {
    if (gameTitleLbl) gameTitleLbl->SetText(ad->Title);
    if (descriptionLbl) descriptionLbl->SetText(ad->Description);
    Show(iconImg, ad->IconTexture, "icon");
    Show(promoImg, ad->Promo1Texture, "promotional picture");
  } catch (const std::exception& error) {
    OTLogger::Log(fmt::format("SetCrossPromotionAd Exception : {}", error.what()));
    return false;
  }
  return true;
}

void CrossPromotionPanel::DisplayAd(std::function<void()> closedCallback, std::function<void()> clickedCallback) {
  SetActive(promoImg, false);
  SetActive(adTimer, false);
  SetActiveIfSet(bottomPanel, false);
  SetActiveIfSet(crossBtn, false);
  adClosedCallback = std::move(closedCallback);
  adClickedCallback = std::move(clickedCallback);
  display_ = StartRoutine(Display());
}

Routine CrossPromotionPanel::Display() {
  SetActive(promoImg, true);
  if (adTimer) {
    // Activation comes before Init. DisplayAd has hidden the timer, and OnDisable clears its
    // values, so Init has to fill them after that.
    adTimer->Object().SetActive(true);
    adTimer->Init(kCountdown);
  }
  // The routine does its own waiting and does not ask the timer, so the buttons also appear on a
  // panel without one.
  co_await RealSeconds(kCountdown);
  SetActive(adTimer, false);
  SetActiveIfSet(bottomPanel, true);
  co_await RealSeconds(kBeforeClose);
  SetActiveIfSet(crossBtn, true);
}

// Jumps to the state that Display would have reached at its end, with both buttons shown at once.
void CrossPromotionPanel::StopTimerRoutine() {
  display_.Stop();
  SetActive(adTimer, false);
  SetActiveIfSet(bottomPanel, true);
  SetActiveIfSet(crossBtn, true);
}

void CrossPromotionPanel::OnClickDownloadNow_Btn() {
  StopTimerRoutine();
  if (adClickedCallback) adClickedCallback();
  if (cpAd) OpenStoreLink(*cpAd);
}

void CrossPromotionPanel::OnClickClose_Btn() {
  // The member is emptied before the callback runs, so a second tap does nothing, and a callback
  // that sets up the next ad does not have its new callback wiped.
  if (adClosedCallback) std::exchange(adClosedCallback, nullptr)();
}

void CrossPromotionPanelSmall::Describe(Schema<CrossPromotionPanelSmall>& schema) {
  schema.Fields<&CrossPromotionPanelSmall::parentContainer, &CrossPromotionPanelSmall::iconImg>();
  schema.Operations<&CrossPromotionPanelSmall::OnClickDownloadNow_Btn>();
}

bool CrossPromotionPanelSmall::SetCrossPromotionAd(const CPCard& ad) {
  // Hidden first, so a refused card leaves nothing visible. DisplayAd shows the container again.
  SetActiveIfSet(parentContainer, false);
  if (!ad) return false;
  cpAd = ad;
  try {
    Show(iconImg, ad->IconTexture, "icon");
  } catch (const std::exception& error) {
    OTLogger::Log(fmt::format("SetCrossPromotionAd Exception : {}", error.what()));
    return false;
  }
  return true;
}

void CrossPromotionPanelSmall::DisplayAd(std::function<void()> clickedCallback) {
  SetActive(iconImg, true);
  adClickedCallback = std::move(clickedCallback);
  SetActiveIfSet(parentContainer, true);
}

void CrossPromotionPanelSmall::OnClickDownloadNow_Btn() {
  SetActiveIfSet(parentContainer, false);
  // Holds the card through the callback, which could give this panel another one; the link opened
  // is still that of the card tapped.
  const CPCard card = cpAd;
  if (adClickedCallback) adClickedCallback();
  if (card) OpenStoreLink(*card);
}

}  // namespace game
