/*
 * Checks how watched videos are spent on removing ads, for a time or for good. Videos raise
 * RemoveAdsWatchCount until an activate button takes its price, 3 for the timed removal and 10 for
 * the permanent one, and the outcome is read from preferences, panel texts and banner events.
 * Launch comes first in each test, and the panel must be open before videos are watched.
 */
#include "engine/base/text/text.h"
#include "game/core/saved/userprefs.h"
#include "game/services/ads/remove_ads_manager.h"
#include "support/services_fixture.h"

namespace {

using namespace game;
using namespace testing;

/// The no-ads panel of the main menu, with videos to spend.
struct NoAds : support::ServicesTest {
  // The world lines run before the launch, so preferences and ad supply are in place when the
  // managers start.
  void Launch(const std::string& world = "") {
    Do(world + "\nlaunch\nuntil button OnClickPlayBtn\nwait 12");  // Until every kind of ad has loaded once.
  }
  void OpenPanel() { Do("tap NoAdsBtnClicked\nwait 0.5"); }
  void WatchVideos(int count) {
    for (int i = 0; i < count; ++i) Do("until button OnRemoveAdsButtonClicked\ntap OnRemoveAdsButtonClicked\nwatch-ad");
    Do("wait 0.5");
  }
  // A preference that was never set reads as 0, the same as a stored zero.
  double Pref(const std::string& key) {
    const auto value = Do("pref " + key)["value"];
    return value.is_null() ? 0 : value.get<double>();
  }
  bool HasText(const std::string& glob) {
    return std::ranges::any_of(Texts(), [&](const std::string& text) { return engine::MatchesGlob(glob, text); });
  }
};

TEST_F(NoAds, ThreeVideosBuyATimedRemovalThatSurvivesARestartAndThenEnds) {
  Launch();
  OpenPanel();
  WatchVideos(2);
  EXPECT_TRUE(HasText("2/3"));
  EXPECT_THAT(ErrorOf("tap OnClickActivateNoAds"), Not(IsEmpty())) << "not yet";
  WatchVideos(1);
  Do("tap OnClickActivateNoAds\nwait 1");
  EXPECT_EQ(Pref("RemoveAdsReward"), 1);
  EXPECT_EQ(Pref("RemoveAdsWatchCount"), 0);
  // The removal lasts 300 seconds; one second and a few frames later just under 299 remain, which
  // is shown rounded down.
  EXPECT_TRUE(HasText("04:58"));
  EXPECT_THAT(ErrorOf("tap OnRemoveAdsButtonClicked"), IsEmpty()) << "the permanent offer still counts";
  EXPECT_EQ(Do("state")["adOpen"], true);
  Do("skip-ad\nwait 100\nquit");
  // 300 less the waits of 1 and 100 seconds leaves 199, and the tolerance takes up the frames
  // spent on taps.
  EXPECT_NEAR(Pref("NoAdTime"), 199, 1.5);

  Do("launch\nuntil button OnClickPlayBtn\nwait 2");
  EXPECT_TRUE(HasText("03:1?")) << "time away does not count";
  EXPECT_EQ(Count("AdMob:Banner:Shown"), 0);
  Do("until event AdMob:Banner:Shown 200");
  EXPECT_EQ(Pref("RemoveAdsReward"), 0);
  EXPECT_FALSE(HasText("0?:??"));
  Do("until event AdMob:AppOpenAd:Request 6");
}

TEST_F(NoAds, TenVideosRemoveAdsForGoodAndTheButtonsNeverComeBack) {
  Launch("set-pref RemoveAdsWatchCount int 12");
  OpenPanel();
  EXPECT_TRUE(HasText("12/10"));
  Do("tap OnClickActivateNoAds 1\nwait 0.5");
  EXPECT_EQ(Pref("RemoveAds"), 1);
  // The price of 10 is taken from 12, and the rest stays for later.
  EXPECT_EQ(Pref("RemoveAdsWatchCount"), 2);
  EXPECT_EQ(Count("NoAds:NoAdPanel:Close"), 1);
  EXPECT_THAT(ErrorOf("tap NoAdsBtnClicked"), Not(IsEmpty()));

  Do("quit\nlaunch\nuntil button OnClickPlayBtn\nwait 12");
  EXPECT_THAT(ErrorOf("tap NoAdsBtnClicked"), Not(IsEmpty()));
  EXPECT_EQ(Count("AdMob:Banner:Shown"), 0);
}

TEST_F(NoAds, ASecondTimedRemovalAddsTheWholeSecondsLeft) {
  Launch();
  RemoveAdsManager& manager = RemoveAdsManager::Instance();
  manager.timer = 120.7;
  manager.ActivateTimer(300);
  // The fraction is dropped before adding: 120 + 300 = 420.
  EXPECT_EQ(manager.timer, 420);
  // 3899 seconds are 64 minutes 59 seconds, yet the text is 04:59 because whole hours are left
  // out. Time below zero shows as 00:00.
  for (const auto& [seconds, text] :
       {std::pair{3899.98, "04:59"}, {299.98, "04:59"}, {0.5, "00:00"}, {-1.0, "00:00"}}) {
    EXPECT_EQ(RemoveAdsManager::CountdownText(seconds), text) << seconds;
  }
}

TEST_F(NoAds, ATimedRemovalFoundWithNoTimeLeftEndsAtStart) {
  Launch("set-pref RemoveAdsReward int 1\nset-pref NoAdTime float 0");
  EXPECT_EQ(Pref("RemoveAdsReward"), 0);
  EXPECT_GE(Count("AdMob:Banner:Shown"), 1);
}

TEST_F(NoAds, AVideoThatDoesNotComeCountsNothing) {
  Launch("ads none");
  OpenPanel();
  Do("tap OnRemoveAdsButtonClicked\nwait 8");
  EXPECT_EQ(Pref("RemoveAdsWatchCount"), 0);
  EXPECT_TRUE(HasText("0/3"));
}

}  // namespace
