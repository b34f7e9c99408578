/*
 * Chooses what greets the player when the menu starts: coins still owed go on being paid, then
 * comes either the opening or the seasonal popup. The choice rests on one saved UTC time, which is
 * renewed whenever an opening is scheduled. The opening itself is a chain of two delays that ends
 * by showing the cut-scene, and OnCutSceneComplete later brings up the panels behind it.
 */
#include "game/progression/daily/daily_reward_opening.h"

#include "engine/base/text/time_text.h"
#include "game/core/saved/saved.h"
#include "game/core/saved/userprefs.h"
#include "game/progression/daily/score_payout.h"
#include "game/services/crosspromotion/ot_crosspromotions_manager.h"
#include "game/ui/menu/main_menu_manager.h"

namespace game {
namespace {

const Registered<DailyrewardOpening, OpeningCutScene> registered;

const Saved<std::string> lastOpening(DailyrewardOpening::kLastOpeningDateKey);

/// Written as round-trip text, which reads the same in every locale.
void SaveOpening() {
  lastOpening = NowAsRoundTripText();
  Userprefs::SavePrefs();
}

PerRun<bool> seasonAnnounced{false};

/// December raises the seasonal popup once a run, though not before a newcomer has played at all.
void ShowSeasonalPopup() {
  Userprefs& prefs = Userprefs::Instance();
  const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(Clock::LocalNow()));
  // The exchange stands last so that the run's one announcement is used up only when the month and
  // the first-launch test have both passed.
  if (today.month() == std::chrono::December && !prefs.isFirstLaunch && !std::exchange(*seasonAnnounced, true))
    prefs.ChristmasPopUpShow = true;
  MainMenuManager::Instance().ShowChristmasPopup();
}

}  // namespace

void DailyrewardOpening::Describe(Schema<DailyrewardOpening>& schema) {
  using Self = DailyrewardOpening;
  schema.RequiredFields<&Self::OpeningCutScene, &Self::blockerPanel>();
  schema.Fields<&Self::HideOtherPanel>();
}

void DailyrewardOpening::OnStart() {
  ScorePayout::PayWhatIsOwed();
  const Userprefs& prefs = Userprefs::Instance();
  // A menu that only animates away before a level starts opens nothing.
  if (prefs.ShowMainMenu && !prefs.levelPrefs.LevelFromAD()) CheckDailyReward();
}

void DailyrewardOpening::CheckDailyReward() {
  const std::optional<UtcTime> last = ParseRoundTripText(lastOpening.Get());
  // Without a readable time the 24 hours simply start now, so a first visit gets the popup and not
  // the opening.
  if (!last) {
    SaveOpening();
    return ShowSeasonalPopup();
  }
  if (Clock::UtcNow() - *last < std::chrono::hours(24)) return ShowSeasonalPopup();
  CallLater<&DailyrewardOpening::StartOpening>(kDelay);
  // Saved when the opening is scheduled, not when it plays, so the next 24 hours count from here
  // even if the menu is left during the delay.
  SaveOpening();
}

void DailyrewardOpening::StartOpening() { StartRoutine(Opening()); }

Routine DailyrewardOpening::Opening() {
  blockerPanel->SetActive(true);
  // With the delay before StartOpening, the cut-scene comes about 6 seconds after the check, the
  // last 3 of them behind the blocker.
  co_await Seconds(kDelay);
  OTCrosspromotionsManager::Instance().HideCP_Small();
  OpeningCutScene->SetActive(true);
  // Lifted only once the cut-scene is up, so that the menu takes no presses in between.
  blockerPanel->SetActive(false);
  SetActiveIfSet(HideOtherPanel, false);
}

void OpeningCutScene::Describe(Schema<OpeningCutScene>& schema) {
  using Self = OpeningCutScene;
  schema.Fields<&Self::MianmenuPanel, &Self::MiniGamePanel, &Self::Timeline>();
  schema.Operations<&Self::OnCutSceneComplete>();
}

void OpeningCutScene::OnCutSceneComplete() {
  SetActiveIfSet(MianmenuPanel, true);
  SetActiveIfSet(MiniGamePanel, true);
  SetActiveIfSet(Timeline, false);
}

}  // namespace game
