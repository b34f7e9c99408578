/*
 * Drives whole launches of the game with text commands and checks what start-up does and when. The
 * parameterised suite follows the chain from the consent answer to the reminder, for each answer,
 * with and without network; the single tests cover withdrawal, the terms popup, remote settings,
 * analytics and reminders. Results are read from the log, the stored preferences and the journals
 * in the data folder. Launches within one test share that folder, so a later launch meets what an
 * earlier one stored.
 */
#include "game/core/saved/userprefs.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/consent/ump_consent_manager.h"
#include "game/services/ga_manager.h"
#include "providers/local/journal.h"
#include "support/process.h"
#include "support/services_fixture.h"

namespace {

using namespace game;
using namespace testing;

struct StartUp : support::ServicesTest {
  /// Runs until a line is in the log, and tells when that was.
  double TimeOf(const std::string& line) {
    // The whole line has to match. For a line that is already logged the result is the time of
    // asking, not of logging, so lines must be asked for in the order in which they appear.
    driver.Until([&] { return std::ranges::count(driver.Logged().Lines(), line) > 0; }, 10, line);
    return Clock::Time();
  }

  std::vector<std::string> Journals() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path())) {
      // Only the last extension counts, so analytics.jsonl.old is left out. The order of the names
      // is whatever the file system gives.
      if (file.path().extension() == ".jsonl") names.push_back(file.path().stem());
    }
    return names;
  }

  /// Opens the privacy options, as the menu does.
  void Withdraw() {
    UMPConsentManager::Instance().WihtdrawConsent([this](int status) { withdrawals.push_back(status); });
  }

  // One entry for each answer to a withdrawal, in order, so the length also shows whether one was
  // answered twice.
  std::vector<int> withdrawals;
};

struct Answer {
  const char* word;
  // The number in the ConsentCallback log line. It is no yes or no by itself: 1 and 3 go with
  // consent, 0 and 2 without.
  int result;
  bool granted;
};

// GoogleTest finds this through the type's namespace and names the answer by its word in failure
// messages.
void PrintTo(const Answer& answer, std::ostream* out) { *out << answer.word; }

struct StartUpChain : StartUp, WithParamInterface<std::tuple<Answer, bool>> {};

TEST_P(StartUpChain, KeepsItsOrderAndTimesAndPassesOnOnlyRealConsent) {
  const auto [answer, online] = GetParam();
  Do(fmt::format("consent {}\nnetwork {}\nlaunch", answer.word, online ? "on" : "off"));
  // All times below count from this line. The journals must still be empty here, as nothing may be
  // recorded before the answer is passed on.
  const double start = TimeOf(fmt::format("PluginsMan >> ConsentCallback : {}", answer.result));
  EXPECT_THAT(Journals(), IsEmpty());

  // After the first half second the steps come one second apart, up to the reminder at 5.5. Keep
  // these checks in that order, or TimeOf returns too late a time.
  EXPECT_NEAR(TimeOf("PluginsMan >> GA init sent") - start, 0.5, 0.04);
  EXPECT_NEAR(TimeOf("PluginsMan >> Ads init sent") - start, 1.5, 0.04);
  EXPECT_NEAR(TimeOf("PluginsMan >> InitAttributionSDK") - start, 2.5, 0.04);
  EXPECT_EQ(Do("state")["scene"], "Intro");
  Do("until event GamePlay:Loaded");
  EXPECT_NEAR(Clock::Time() - start, 3.5, 0.06);
  EXPECT_NEAR(TimeOf("PluginsMan >> Initializing second attribution") - start, 4.5, 0.04);
  EXPECT_NEAR(TimeOf("Notification Sent") - start, 5.5, 0.04);

  EXPECT_EQ(Do("state")["scene"], "GamePlay");
  EXPECT_THAT(Texts(), Not(Contains("Loading...")));
  EXPECT_EQ(Records("attribution", "start").at(0)["gdprArea"], answer.result == 2);
  EXPECT_EQ(Records("ad_revenue", "start").size(), 1u);
  EXPECT_EQ(Count("AdMob:Initialized"), online);
  // The bool serves as a count, 1 online and 0 offline. It is an ASSERT because the loop below
  // indexes the first record.
  ASSERT_EQ(Records("app_analytics", "start").size(), online);
  if (!online) return;
  for (const char* category : {"analyticsStorage", "adStorage", "adUserData", "adPersonalization"}) {
    EXPECT_EQ(Records("app_analytics", "start")[0][category], answer.granted) << category;
  }
  EXPECT_EQ(Records("app_analytics", "event").at(0)["name"], "SessionStart");
  // Analytics receives JSON booleans, but the ads values are the strings "true" and "false".
  EXPECT_EQ(Records("ads", "consent").at(0)["values"]["gdpr.consent"], answer.granted ? "true" : "false");
}

// Four answers with the network on and off make eight launches.
INSTANTIATE_TEST_SUITE_P(Answers, StartUpChain,
                         Combine(Values(Answer{"accept", 3, true}, Answer{"refuse", 2, false},
                                        Answer{"not-required", 1, true}, Answer{"error", 0, false}),
                                 Bool()));

TEST_F(StartUp, NothingStartsWhileTheFormIsOpenAndARefusalIsNotAskedAboutAgain) {
  // Twenty seconds is far beyond the 5.5 that the whole chain takes, so a timer that ignored the
  // open form would have fired.
  Do("consent ask\nlaunch\nwait 20");
  AdsManager::Instance().RequestAndLoadRewardedAd(0);
  GAManager::Instance().NewDesignEvent("Too:Early");
  Do("wait 1");
  EXPECT_THAT(Journals(), IsEmpty());
  EXPECT_EQ(Do("state")["scene"], "Intro");

  // The kill leaves no orderly quit in which to store the refusal. The second launch has 4 seconds
  // for a load that comes 3.5 after the answer, and nobody taps a form, so asking again would time
  // out.
  Do("tap-text Refuse\nuntil event GamePlay:Loaded\nkill\nlaunch\nuntil event GamePlay:Loaded 4");
  EXPECT_THAT(LogLines(), Contains("PluginsMan >> ConsentCallback : 2"));
}

TEST_F(StartUp, AWithdrawalOnTheGamesOwnPanelOutweighsTheForm) {
  driver.Content().Add("Scenes/Withdraw", "children: {Panel: {from: Consent/Withdraw}}");
  Do("open Withdraw\nwait 1\ntap WithdrawConsent.Yes");
  EXPECT_THAT(Events(), ElementsAre("HUD:WithDraw:Yes"));
  Do("quit\nlaunch\nuntil event AdMob:Initialized");
  EXPECT_EQ(Records("ads", "consent").at(0)["values"]["gdpr.consent"], "false");
  EXPECT_EQ(Records("app_analytics", "start").at(0)["adStorage"], false);
}

TEST_F(StartUp, AWithdrawalIsAnsweredOnceEvenAfterAnErrorAndNeverStartsTheGameAgain) {
  Do("launch\nuntil event GamePlay:Loaded\nconsent error");
  Withdraw();
  Do("wait 0.2");
  // A failed withdrawal gives 3, whereas 3 in the ConsentCallback line goes with "accept": the two
  // numbers are not one scale.
  EXPECT_THAT(withdrawals, ElementsAre(3));

  Do("consent ask");
  Withdraw();
  Do("wait 0.02\nconsent error\nwait 0.2");  // Now it is the load of the form that fails.
  EXPECT_THAT(withdrawals, ElementsAre(3, 3));

  Do("consent ask");
  Withdraw();
  // Six seconds would be enough for a start-up chain set off by the refusal to load the game
  // again, which the last count would show.
  Do("until button RefuseConsent\nwait 1\ntap RefuseConsent\nwait 6");
  // No time passes between this call and the check, so the -1 has to arrive within the call
  // itself.
  Withdraw();
  EXPECT_THAT(withdrawals, ElementsAre(3, 3, 2, -1));
  EXPECT_THAT(LogLines(), Contains(StartsWith("PluginsMan >> ConsentCallback")).Times(1));
  EXPECT_EQ(Count("GamePlay:Loaded"), 1);
}

TEST_F(StartUp, ConsentWithdrawnInTheSettingsIsARefusalAtTheNextLaunch) {
  // The form is set to "ask" only once the game is running, so it opens for RevokeConsent and not
  // during the launch.
  Do("launch\nuntil button OpenSettings\nwait 1\ntap OpenSettings\nwait 1\nconsent ask\ntap RevokeConsent\nwait 1");
  Do("tap RefuseConsent\nwait 1\nkill\nlaunch\nuntil event AdMob:Initialized");
  // The ads journal grows across launches: record 0 is from the first, record 1 from the launch
  // after the refusal.
  EXPECT_EQ(Records("ads", "consent").at(0)["values"]["gdpr.consent"], "true");
  EXPECT_EQ(Records("ads", "consent").at(1)["values"]["gdpr.consent"], "false");
}

TEST_F(StartUp, TheTermsPopupLoadsTheGameAtOnceAndOnlyOnce) {
  Do("open Terms\nwait 1\ntap OnClickTermsOfServiceButton\ntap OnClickPrivacyPolicyButton");
  EXPECT_THAT(LogLines(), AllOf(Contains(EndsWith("/tos.html")), Contains(EndsWith("/privacy.html"))));
  EXPECT_THAT(Journals(), IsEmpty());

  // The limit of 0.1 seconds rules out the usual 3.5 second path, and the 8 seconds after it give
  // that path time to load the game a second time if it were still running.
  Do("tap OnClickAcceptTermsButton\nuntil event GamePlay:Loaded 0.1\nwait 8");
  EXPECT_EQ(Count("GamePlay:Loaded"), 1);
  EXPECT_EQ(Count("AdMob:Initialized"), 1);
  EXPECT_EQ(Do("pref Is_gdpr_consent_Set")["value"], 1);
  EXPECT_EQ(Do("pref gdpr_consent")["value"], 1);
}

TEST_F(StartUp, RemoteSettingsReachTheStoreAndSomeOnlyOnTheFirstLaunch) {
  // Commands outweigh this file: iAdDelay ends as 12.5, while maxLives, which no command names,
  // stays 5.
  support::WriteFile(dataFolder / "settings.yaml", "remote: {maxLives: 5, iAdDelay: 1}");
  // Some values do not fit on purpose: "abc" is expected to end as 0 and a canShwBnr of 2 as
  // false.
  Do("remote iAdDelay 12.5\nremote cpGame abc\nremote canShwBnr 2\nremote lvlSeq 2\nremote playFrstLaunch 1\nlaunch");
  Userprefs& prefs = Userprefs::Instance();
  GAManager::Instance().GetRemoteConfigValue();
  EXPECT_TRUE(prefs.ShowLoadingAd) << "not ready yet";
  EXPECT_EQ(Do("pref bnrShwLvl")["value"], 1);

  Do("wait 3");
  EXPECT_FALSE(prefs.ShowLoadingAd);
  EXPECT_EQ(prefs.IAdSkipTimer, 12.5f);
  EXPECT_EQ(prefs.maxPlayerLives, 5);
  EXPECT_EQ(prefs.currentGameCP, 0);
  EXPECT_FALSE(prefs.canShowBannerAd);
  EXPECT_FALSE(prefs.ShowMainMenu);

  // LevelSequence keeps the 2 of the first launch although 3 is now offered, and the menu shows
  // although playFrstLaunch is still 1.
  Do("quit\nremote lvlSeq 3\nlaunch\nwait 3");
  EXPECT_EQ(Do("pref LevelSequence")["value"], 2);
  EXPECT_TRUE(Userprefs::Instance().ShowMainMenu);
  EXPECT_EQ(Records("attribution", "event").size(), 1u) << "firstOpen";
  EXPECT_EQ(Records("attribution", "firstOccurrence").size(), 1u);
}

TEST_F(StartUp, AnalyticsKeepsProgressionLevelsAndItsFileStaysSmall) {
  Do("launch\nwait 1");
  GAManager::Instance().NewProgressionEvent(ProgressionStatus::Fail, "Progression", "Chapter1", "Level2");
  // 7 stands for a status without a name. Levels that are not given must be left out, not written
  // as empty text.
  GAManager::Instance().NewProgressionEvent(static_cast<ProgressionStatus>(7), "Alone");
  const auto records = Records("analytics", "progression");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]["status"], "Fail");
  EXPECT_EQ(records[0]["levels"].dump(), R"(["Progression","Chapter1","Level2"])");
  EXPECT_EQ(records[1]["status"], "Undefined");
  EXPECT_EQ(records[1]["levels"].size(), 1u);

  // About 1.5 million characters, meant to push the journal past its limit and into the .old file.
  // file_size throws if either file is absent.
  for (int i = 0; i < 1500; ++i) GAManager::Instance().NewErrorEvent(std::string(1000, 'x'));
  for (const char* name : {"analytics.jsonl", "analytics.jsonl.old"}) {
    EXPECT_THAT(file_size(dataFolder / name), AllOf(Gt(0u), Le(providers::Journal::kMaxBytes)));
  }
}

TEST_F(StartUp, TheReminderIsScheduledOncePerRunAndRenewedOnlyAfterTwelveHours) {
  const auto fireTimesAfterARunAt = [&](const std::string& time) {
    // The clock has to be set before the launch, and 11 seconds leave room for a second reminder
    // after the one at about 5.5.
    Do("clock " + time + "\nlaunch\nwait 11\nquit");
    std::vector<std::string> fireTimes;
    for (const drive::Json& record : Records("notifications", "scheduled")) fireTimes.push_back(record["fireTime"]);
    return fireTimes;
  };
  EXPECT_THAT(fireTimesAfterARunAt("2027-03-01T09:00:00"), ElementsAre("2027-03-01T21:00:05"));
  EXPECT_EQ(Records("notifications", "scheduled")[0]["repeatSeconds"], 43200);
  // Five hours after the first run is too early for a new reminder, and the list no longer holds
  // the old one. At 22:00 thirteen hours have passed, so one is due.
  EXPECT_THAT(fireTimesAfterARunAt("2027-03-01T14:00:00"), IsEmpty());
  EXPECT_THAT(fireTimesAfterARunAt("2027-03-01T22:00:00"), ElementsAre("2027-03-02T10:00:05"));
  EXPECT_THAT(fireTimesAfterARunAt("2027-02-01T09:00:00"), ElementsAre("2027-02-01T21:00:05")) << "clock set back";

  support::WriteFile(dataFolder / "settings.yaml", "notifications: {allowed: false}");
  // The time listed is that of the February run: when notifications are not allowed, its record is
  // neither replaced nor cleared.
  EXPECT_THAT(fireTimesAfterARunAt("2027-04-01T09:00:00"), ElementsAre("2027-02-01T21:00:05"));
}

}  // namespace
