/*
 * Plays the game through text commands that set the state of the network and the stock of ads, let
 * time pass and press buttons, while the tests call the ads manager directly. What the manager
 * answers is gathered in order in one list of words: rewards, refusals and continuations. Start
 * has to come before the manager is used, as it opens the scene and adds the listeners. Several
 * tests end by closing an unrelated ad, to show that nothing was left waiting from before.
 */
#include "game/core/saved/userprefs.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/mediation_consent.h"
#include "game/services/crosspromotion/ot_crosspromotions_manager.h"
#include "support/services_fixture.h"

namespace {

using namespace game;
using namespace testing;
using providers::AdAppState;

/// The ads glue with no level beside it that asks for ads of its own.
struct Ads : support::ServicesTest {
  Ads() { driver.Content().Add("Scenes/Services", "from: Core/Lasting"); }

  /// Starts the service and lets the first loads, and the spacing of interstitials, pass.
  void Start(const std::string& world = "", const std::string& wait = "wait 11") {
    // The state of the world is set before the scene opens, so that a service can be started
    // offline.
    Do(world + "\nopen Services");
    AdsManager::rewardUser.Add([this](RewardsType reward) { heard.push_back(EnumName(reward)); });
    AdsManager::rewardNotAvailable.Add([this] { heard.push_back("not available"); });
    Glue().Init();
    // The last of the first loads is asked for 10 s after the start, so the usual wait of 11 s
    // covers them.
    Do(wait);
  }

  static AdsManager& Glue() { return AdsManager::Instance(); }
  static bool IsSpinning() { return Glue().spinner->IsActive(); }
  bool IsAdOpen() { return Do("state")["adOpen"]; }

  auto Continuation() {
    return [this] { heard.push_back("continued"); };
  }
  void AskForVideo(bool canWait = true, RewardsType kind = RewardsType::Revive) {
    Glue().ShowRewardedAd(kind, "Here", Continuation(), canWait);
  }
  void AskForInterstitial() { Glue().ShowInterstitialAd(RewardsType::None, Continuation(), "Here"); }

  /// Whatever is left in the slot would run now.
  void CloseAnUnrelatedAd() {
    // Puts ads and network in order whatever the test had done to them, then loads an interstitial
    // and waits until the pacing allows it.
    Do("ads all\nnetwork on");
    Glue().LoadInterstitialAd(0);
    Do("wait 12");
    // It brings no continuation of its own, so a word added to the list by this ad must come from
    // an earlier request.
    Glue().ShowiAd(RewardsType::None, nullptr, "Elsewhere");
    Do("watch-ad 1\nwait 1");
  }

  // The wait at the end gives an app-open ad the time to appear.
  void LeaveAndComeBack(const std::string& seconds = "5") { Do("focus off\nwait " + seconds + "\nfocus on\nwait 0.6"); }

  std::vector<std::string> heard;
  std::string signals;  ///< + when the banner is shown, - when it is hidden.
};

TEST_F(Ads, TheFirstLoadsAreStaggeredAndWaitForTheNetwork) {
  Start("network off");
  EXPECT_THAT(Events(), IsEmpty());
  Do("network on");
  // Together with the call in Start this makes three, yet the service must be initialized just
  // once.
  Glue().Init();
  Glue().Init();
  Do("until event AdMob:Initialized");
  // The delays count from the moment the service is ready, not from the first call made offline.
  const double start = Clock::Time();
  for (const auto& [format, seconds] : {std::pair{"rAd", 1}, {"Banner", 4}, {"iAd", 9}, {"AppOpenAd", 10}}) {
    Do(fmt::format("until event AdMob:{}:Request", format));
    EXPECT_NEAR(Clock::Time() - start, seconds, 0.05) << format;
  }
  EXPECT_EQ(Count("AdMob:Init"), 1);
}

TEST_F(Ads, EachPartnerHearsOfARefusalInItsOwnTerms) {
  Start("", "wait 0.1");
  const std::pair<const char*, const char*> cases[] = {
      {"x.applovin.lift", R"({"do_not_sell":"true","has_user_consent":"false"})"},
      {"x.pangle", R"({"do_not_sell":"0","gdpr":"0"})"},
      {"x.inmobi", R"({"gdpr":"0","gdpr_consent_available":"false"})"},
      {"x.fyber", R"({"gdpr_consent":"false"})"}};
  for (const auto& [adapter, values] : cases) {
    MediationAdapterConsent(adapter);
    EXPECT_EQ(Records("ads", "consent").back()["values"].dump(), values);
  }
  // Names are matched by case: Pangle with a capital adds no record, so the last one is still that
  // of the adapter before.
  MediationAdapterConsent("x.Pangle");
  EXPECT_EQ(Records("ads", "consent").back()["adapter"], "x.fyber");
}

TEST_F(Ads, AVideoFreezesTheGameAndPaysOnlyIfWatchedToItsEnd) {
  Start();
  AskForVideo();
  Do("wait 2.8");
  EXPECT_TRUE(IsAdOpen());
  EXPECT_EQ(Clock::TimeScale(), 0);
  Do("skip-ad");
  // Skipped before its end, the video lets the game go on but pays nothing.
  EXPECT_THAT(heard, ElementsAre("continued"));
  EXPECT_EQ(Clock::TimeScale(), 1);

  // The next video has to arrive by itself within 3.2 s of the closing.
  Do("until event AdMob:rAd:Closed\nuntil event AdMob:rAd:Loaded 3.2");
  AskForVideo();
  Do("watch-ad");
  EXPECT_FALSE(IsAdOpen() || IsSpinning());
  CloseAnUnrelatedAd();
  // The reward is told before the continuation runs, and the unrelated ad adds no third round.
  EXPECT_THAT(heard, ElementsAre("continued", "Revive", "continued"));
}

TEST_F(Ads, AVideoIsNotShownInTheBackground) {
  Start();
  Glue().OnAppStateChanged(AdAppState::Background);
  AskForVideo();
  Do("wait 5");
  EXPECT_FALSE(IsAdOpen());
  EXPECT_TRUE(IsSpinning());
  Glue().OnAppStateChanged(AdAppState::Foreground);
  Do("watch-ad");  // The app-open ad.
  EXPECT_FALSE(IsSpinning());
  // The request ends without a word: no reward, no refusal and no continuation.
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Ads, AnInterstitialStandsInForAMissingVideoAndPaysHoweverLongItStaysOpen) {
  Start("ads interstitial");
  Userprefs::Instance().SetValue("RemoveAds", true);
  AskForVideo();
  Do("wait 0.9");
  EXPECT_THAT(ErrorOf("tap CloseAd"), HasSubstr("no button"));
  Userprefs::Instance().SetValue("RemoveAds", false);
  Do("wait 10\nskip-ad");  // The reload has let go of it meanwhile.
  // A skipped video would pay nothing, but closing the interstitial in its place does pay.
  EXPECT_THAT(heard, ElementsAre("Revive", "continued"));
  EXPECT_FALSE(IsAdOpen() || IsSpinning());
}

TEST_F(Ads, WithNothingToShowTheRequestWaitsInRealTimeAndThenDropsItsContinuation) {
  Start("ads none");
  // A request that may not wait is turned down at once, with a message and no spinner.
  AskForVideo(false);
  EXPECT_THAT(Texts(), Contains("Video not available"));
  EXPECT_FALSE(IsSpinning());

  // Game time stands still here, so a wait counted in it would not end. The spinner is still there
  // after 3.9 s and gone by 4.1 s, which puts the wait at about four seconds of real time.
  Clock::SetTimeScale(0);
  AskForVideo();
  Do("wait 3.9");
  EXPECT_TRUE(IsSpinning());
  Do("wait 0.2");
  EXPECT_FALSE(IsSpinning());
  Clock::SetTimeScale(1);
  CloseAnUnrelatedAd();
  EXPECT_THAT(heard, ElementsAre("not available"));
}

TEST_F(Ads, AVideoThatArrivesDuringTheWaitIsShownAlsoIfTheServiceWasNotReady) {
  Start("network off");
  Do("network on");
  // The service could not start offline and is not ready yet, so the message comes first; the
  // request still waits, and the video that arrives in time is shown for it.
  AskForVideo();
  EXPECT_THAT(Texts(), Contains("Video not available"));
  Do("watch-ad 4.1");
  EXPECT_THAT(heard, ElementsAre("Revive", "continued"));
}

TEST_F(Ads, OfflineThereIsAToastAndNoWait) {
  Start("network off");
  AskForVideo();
  EXPECT_THAT(Texts(), Contains("No Internet"));
  EXPECT_FALSE(IsSpinning());
  // The video arrives after all, but it must not be shown for the request that was turned down
  // offline.
  Do("network on\nuntil event AdMob:rAd:Loaded 3");
  CloseAnUnrelatedAd();
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Ads, AVideoThatFailsToShowHandsOverToAnInterstitialIfThereIsOne) {
  Start("ads broken", "until event AdMob:rAd:Loaded");
  AskForVideo();
  // The hand-over fails as well, since neither kind of ad can be shown, and the game must be left
  // neither frozen nor under the spinner.
  Do("until event AdMob:iAd:FailedToShow 0.1\nwait 0.1");
  EXPECT_FALSE(IsAdOpen() || IsSpinning());
  EXPECT_EQ(Clock::TimeScale(), 1);

  // Loaded while ads are still broken. CloseAnUnrelatedAd then mends the world, but this video
  // keeps its fault, so it fails to show later on, when a working interstitial is there to take
  // over.
  Glue().RequestAndLoadRewardedAd(0);
  Do("until event AdMob:rAd:Loaded");
  CloseAnUnrelatedAd();
  EXPECT_THAT(heard, IsEmpty());

  Do("wait 4");
  AskForVideo();
  Do("until event AdMob:rAd:ShowFailed 0.1\nskip-ad");
  EXPECT_THAT(heard, ElementsAre("Revive", "continued"));
}

TEST_F(Ads, ARewardThatNobodyTakesIsNotKeptForLater) {
  Start();
  // Nobody listens while the video is watched. The listener added afterwards would hear of the
  // reward if it had been kept.
  AdsManager::rewardUser.Clear();
  AskForVideo();
  Do("watch-ad");
  AdsManager::rewardUser.Add([this](RewardsType) { heard.push_back("paid"); });
  CloseAnUnrelatedAd();
  EXPECT_THAT(heard, ElementsAre("continued"));
}

TEST_F(Ads, InterstitialsArePacedFromTheLastAttempt) {
  Start();
  AskForInterstitial();
  Do("wait 5");
  EXPECT_THAT(heard, IsEmpty());
  Do("skip-ad\nwait 9");
  AskForInterstitial();
  EXPECT_FALSE(IsAdOpen());
  // Nine seconds after the closing was too soon, while a little over ten is enough.
  Do("wait 1.1");
  Glue().ShowLoadingInterstitialAd(RewardsType::None, Continuation(), "LevelSelection");
  EXPECT_FALSE(IsAdOpen());
  AskForInterstitial();
  Do("skip-ad\nwait 1");
  // Four requests and four continuations, whether the ad was shown or not.
  EXPECT_THAT(heard, ElementsAre("continued", "continued", "continued", "continued"));
}

TEST_F(Ads, AContinuationRunsOnceWhyeverItsInterstitialIsSkipped) {
  const auto removeAds = [] { Userprefs::Instance().RemoveAdsReward = true; };
  const auto ask = [&] { AskForInterstitial(); };
  // Each case has the state of the world, what to do after the start, and the request whose ad is
  // then skipped.
  const std::tuple<const char*, std::function<void()>, std::function<void()>> cases[] = {
      {"network off", [] {}, ask},
      {"ads none", [] {}, ask},
      {"ads broken", [] {}, ask},
      {"ads all", removeAds, ask},
      {"ads all", [] { Glue().OnAppStateChanged(AdAppState::Background); }, ask},
      {"ads interstitial", removeAds, [&] { AskForVideo(true, RewardsType::None); }}};
  for (const auto& [world, prepare, request] : cases) {
    SCOPED_TRACE(world);
    Start(world);
    prepare();
    request();
    Do("wait 0.05");
    EXPECT_THAT(heard, ElementsAre("continued"));
    EXPECT_FALSE(IsAdOpen() || IsSpinning());

    Userprefs::Instance().RemoveAdsReward = false;
    // Without this the return to the foreground could open an app-open ad, which would get in the
    // way of the unrelated one.
    Userprefs::Instance().canShowAppOpenAd = false;
    Glue().OnAppStateChanged(AdAppState::Foreground);
    CloseAnUnrelatedAd();
    // Still the one continuation from before. The exchange also empties the list for the next
    // case.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("continued"));
    Do("quit");
  }
}

TEST_F(Ads, TheBannerComesAndGoesAsTheGameWantsAndTriesAgainAfterAFailure) {
  Start("ads none", "until event AdMob:Banner:FailedToLoad");
  AdsManager::onBannerShow.Add([&] { signals += '+'; });
  AdsManager::onBannerHidden.Add([&] { signals += '-'; });
  const auto isShown = [&] { return std::ranges::count(Texts(), "Placeholder banner") == 1; };
  // The banner that failed is asked for again after about 30 s: not yet at 29, but there by 30.2.
  Do("ads all\nwait 29");
  EXPECT_FALSE(isShown());
  Do("wait 1.2");
  EXPECT_TRUE(isShown());
  EXPECT_EQ(std::exchange(signals, ""), "-++") << "requested, shown, paid";

  Glue().HideBanner();
  // Hiding outranks showing: this call gives another hidden signal, and the banner stays away
  // until UnHideBanner.
  Glue().ShowBanner();
  Do("wait 0.1");
  EXPECT_FALSE(isShown());
  Glue().UnHideBanner();
  EXPECT_TRUE(isShown());
  EXPECT_EQ(signals, "--+");

  Userprefs::Instance().RemoveAdsReward = true;
  Glue().DestroyBannerAd();
  // Once ads are removed, UnHideBanner no longer brings the banner back.
  Glue().UnHideBanner();
  Do("wait 0.1");
  EXPECT_FALSE(isShown());
}

TEST_F(Ads, AnAppOpenAdGreetsAReturnButNotFromAnOutsidePageOrStraightAfterAnotherAd) {
  Start();
  // Marks the absence as a visit to an outside page, so even ten minutes away bring no ad on the
  // return.
  Glue().HandleAppActivityInBG();
  LeaveAndComeBack("600");
  EXPECT_FALSE(IsAdOpen());

  AskForInterstitial();
  // Leaving while the interstitial is open must not put a second ad over it.
  LeaveAndComeBack();
  Do("skip-ad");
  EXPECT_EQ(Count("AdMob:AppOpenAd:Show"), 0);
  // Straight after the other ad the return is reported as capped. Two more seconds in the game are
  // enough for the next return to show one.
  LeaveAndComeBack();
  EXPECT_EQ(Events().back(), "AdMob:AppOpenAd:TimeCapped");

  Do("wait 2");
  LeaveAndComeBack();
  Do("watch-ad 0\nuntil event AdMob:AppOpenAd:Closed 0");
  EXPECT_FALSE(IsSpinning());
}

TEST_F(Ads, AnAdThatOpensOverAPromotionCardLiesOnTopOfIt) {
  Start();
  OTCrosspromotionsManager::Instance().ShowCrossPromotionAd([](bool) {}, [] {}, [] {}, 2);
  Do("wait 0.5");
  LeaveAndComeBack();
  ASSERT_TRUE(IsAdOpen());
  Do("skip-ad");  // Which finds its close button only where nothing covers it.
  EXPECT_FALSE(IsAdOpen());
  Do("wait 5\ntap OnClickClose_Btn");  // Then the card, once its countdown is over.
}

// Whatever kind of card is up, the game knows of it and stands still under it, and goes on once it is closed.
TEST_F(Ads, EveryKindOfCardIsOpenWhileItIsOnScreen) {
  const std::tuple<const char*, const char*, std::function<void()>> cases[] = {
      {"interstitial", "Ad break", [this] { AskForInterstitial(); }},
      {"rewarded", "Video ad", [this] { AskForVideo(); }},
      {"app-open", "Ad break", [this] { LeaveAndComeBack(); }}};
  for (const auto& [kind, title, show] : cases) {
    SCOPED_TRACE(kind);
    Start();
    show();
    const std::string shownTitle = title;
    const auto isShown = [&] { return std::ranges::count(Texts(), shownTitle) > 0; };
    // The kinds take different times to appear, so this looks every 0.02 s for up to 0.6 s and
    // begins the checks at the first sight of the card.
    for (int frame = 0; frame < 30 && !isShown(); ++frame) Do("wait 0.02");
    ASSERT_TRUE(isShown());
    // The checks come before each wait, so they fall at the first sight of the card and 0.02 and
    // 0.52 s later.
    for (const char* wait : {"wait 0.02", "wait 0.5", "wait 0.6"}) {
      EXPECT_TRUE(IsAdOpen()) << wait;
      EXPECT_EQ(Do("state")["timeScale"], 0) << wait;
      Do(wait);
    }
    Do("skip-ad\nwait 0.1");
    EXPECT_FALSE(isShown());
    EXPECT_FALSE(IsAdOpen());
    EXPECT_EQ(Do("state")["timeScale"], 1);
    Do("quit");
  }
}

TEST_F(Ads, AnExpiredAppOpenAdIsReplaced) {
  Start();
  // Four hours away make the loaded ad expire. The return finds that out and a new one is loaded
  // within 4.2 s, ready for the next return.
  LeaveAndComeBack("14400");
  Do("until event AdMob:AppOpenAd:Expired 0\nuntil event AdMob:AppOpenAd:Loaded 4.2");
  LeaveAndComeBack();
  EXPECT_TRUE(IsAdOpen());
}

TEST_F(Ads, AReturnToAPausedGameLeavesNoSpinnerInTheWay) {
  Start();
  // A stopped clock stands for a paused game, where neither the ad nor the spinner may come up.
  Clock::SetTimeScale(0);
  LeaveAndComeBack();
  EXPECT_FALSE(IsAdOpen() || IsSpinning());
}

TEST_F(Ads, RevenueReachesAllThreeServicesAlsoOneThatCouldNotStartAtLaunch) {
  Do("network off\nlaunch\nwait 4.8\nnetwork on\nuntil event AdMob:Banner:Shown\nwait 10");
  EXPECT_EQ(Records("ad_revenue", "revenue").at(0)["revenue"], 0.0025f);

  const drive::Json paid = Records("app_analytics", "event").at(1);
  EXPECT_EQ(paid["name"], "paid_ad_impression");
  EXPECT_EQ(paid["parameters"],
            drive::Json({{"value", 0.0025f}, {"currency", "USD"}, {"precision", 1}, {"adunitid", "banner"}}));

  const drive::Json impression = Records("attribution", "impression").at(0);
  EXPECT_EQ(impression["adUnitId"], "pipkin-banner");
  EXPECT_EQ(impression["adType"], 8);
  // The value for a thousand impressions: 0.0025 * 1000 = 2.5.
  EXPECT_EQ(impression["ecpm"], 2.5f);
  // This report is stamped two seconds after the analytics event for the same payment.
  EXPECT_NEAR(impression["timeMs"].get<double>() - paid["timeMs"].get<double>(), 2000, 50);
}

TEST_F(Ads, CoinsFromAVideoAreStillThereAfterARestart) {
  Do("set-pref Cash float 100\nlaunch\nuntil button OnClickPlusCoins\nwait 1\ntap OnClickPlusCoins");
  Do("until button GetCoinsByWatchingAd\nwait 1\ntap GetCoinsByWatchingAd\nwatch-ad\nwait 8");
  // The game is killed without a chance to save on the way out, so the coins must have been stored
  // by then.
  const int coins = Do("kill\npref Cash")["value"];
  EXPECT_GT(coins, 100);
  Do("launch\nuntil button OnClickPlusCoins\nwait 3");
  EXPECT_THAT(Texts(), Contains(std::to_string(coins)));
}

}  // namespace
