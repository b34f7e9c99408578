/*
 * Wins levels and checks the screens that follow: what is paid, which panels appear and where each
 * button leads. StartLevel and Win bring a test to the success screen, a tap picks the way out, a
 * video or interstitial is answered, and Arrival reports the level or menu reached. Prefs outlive
 * a quit, so loops that play several rounds set cash, trophies or progress back in between.
 */
#include "interface_fixture.h"

namespace {

using namespace game;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class SuccessScreens : public support::InterfaceTest {
 protected:
  // Fixed amounts keep the sums below simple: 150 coins for a win and 8 trophies for each of six
  // levels, with road items at 20 and 50. They are in place before a test starts its first level.
  SuccessScreens() {
    driver.Content().Add("EconomySO", "{asset: EconomySO, CoinsRecalculated: [150]}");
    driver.Content().Add("Trophy Road Economy", R"({asset: TrophyRoadEconomy, trophyGainPerLevel: [8, 8, 8, 8, 8, 8],
                                                    items: [{RequiredTrophies: 20}, {RequiredTrophies: 50}]})");
  }

  void WinLevel(int level) {
    StartLevel(level);
    Win();
  }

  /// The level that has started by itself, or "menu".
  std::string Arrival() {
    Do("until event GamePlay:Load*\nwait 5");
    if (CanTap("OnClickPlayBtn")) return "menu";
    PassObjective();
    return Hub().levelTxt->text;
  }
};

TEST_F(SuccessScreens, EachWayOutPaysAndLeadsWhereItShould) {
  struct Way {
    std::string button;
    std::string ad;
    int coins;
    std::string arrival;
  };
  for (const Way& way :
       {Way{"NextLevel", "skip-ad", 150, "Level 3"}, Way{"OnClickSuccessHomeBtn", "skip-ad", 150, "menu"},
        Way{"ReplayLevel", "", 0, "Level 2"}, Way{"OnClick2XBtn", "watch-ad", 300, "Level 3"}}) {
    SCOPED_TRACE(way.button);
    Do("set-pref Cash float 50\nset-pref Trophies int 0");
    WinLevel(2);
    // The chapter in these events counts from 1, while the pref keys count from 0: Chapter1 here
    // is Chapter0 there.
    Do("until event GamePlay:SuccessPanel:Chapter1:Level2:Shown\nuntil button NextLevel");
    EXPECT_THAT(Texts(), IsSupersetOf({"150", "300", "8"}));
    Tap(way.button);
    Do(way.ad);
    EXPECT_EQ(Arrival(), way.arrival);
    EXPECT_EQ(Pref("Cash"), 50 + way.coins);
    Do("quit");
  }
}

TEST_F(SuccessScreens, EarlyLevelsAndAVideoJustWatchedSpareTheInterstitial) {
  Do("remote skpIAdNLvlC 2\nset-pref Trophies int 20");
  WinLevel(1);
  Tap("NextLevel");
  PassObjective();
  Win();
  // The flag is raised for this way out only. Neither of the first two wins may show an
  // interstitial, but the third, with the flag not raised again, must.
  Prefs().RadWatchedSuccess = true;
  Tap("NextLevel");
  PassObjective();
  EXPECT_THAT(Events(), Not(Contains("AdMob:iAd:Show")));
  Win();
  Tap("NextLevel");
  Do("until event AdMob:iAd:Shown");
}

TEST_F(SuccessScreens, TheGaugePaysWhatItShowsAndABrokenOffVideoLeavesAWayOn) {
  driver.Content().Add("GameData", "{asset: GameData, totalChapters: 2, totalLevels: 6, levelRewardCoins: 100}");
  WinLevel(3);
  Tap("OnClickClaimButton");
  Do("skip-ad\nuntil button NextLevel\nwait 5");
  Tap("OnClickClaimButton");
  Do("watch-ad\nwait 0.5");
  // The payout depends on where the gauge was stopped, so the amount is taken from its label. It
  // is read before Arrival, which waits for the next level to load.
  const int shown = std::stoi(Hub().multiplier->Find("Won/Label")->GetComponent<Label>()->text);
  EXPECT_EQ(Arrival(), "Level 4");
  EXPECT_EQ(Pref("Cash"), 50 + shown);
}

TEST_F(SuccessScreens, TrophiesAreBankedAndTheWayOnAppearsWhereverTheRoadStands) {
  struct Case {
    int before;
    int after;
    std::string bar;
  };
  // The bar counts from the last item reached: 28 trophies are 8 of the 30 between 20 and 50.
  // Going from 15 to 23 passes the item at 20, so the bar stays full and a panel has to be closed
  // first. At 50 the road is finished, no trophies are added and the bar is hidden.
  for (const Case& road : {Case{0, 8, "8 / 20"}, Case{15, 23, "20 / 20"}, Case{20, 28, "8 / 30"},
                           Case{25, 33, "13 / 30"}, Case{50, 50, "hidden"}}) {
    SCOPED_TRACE(road.before);
    Do(fmt::format("set-pref Trophies int {}", road.before));
    WinLevel(1);
    if (road.bar == "20 / 20") Tap("OnClickCloseBtn");
    Do("until button NextLevel");
    EXPECT_EQ(Pref("Trophies"), road.after);
    EXPECT_EQ(Pref("TrophiesToAdd"), 0);
    EXPECT_EQ(Hub().trophySlider->Object().IsActive() ? Hub().trophySlider->caption->text : "hidden", road.bar);
    Do("quit");
  }
}

TEST_F(SuccessScreens, TheBonusLevelIsPlayedForAVideo) {
  WinLevel(4);
  Do("until event GamePlay:BonusLevelPanel:Chapter1:Shown");
  Tap("OnClickPlayBonusLevel");
  Do("watch-ad");
  EXPECT_EQ(Arrival(), "Level 5");
  // The 50 coins at the start plus 150 for level 4.
  EXPECT_EQ(Pref("Cash"), 200);
  EXPECT_EQ(Pref("Chapter0Level5Unlocked"), 1);
}

TEST_F(SuccessScreens, SkippingTheBonusShowsTheSuccessPanelAtOnceAndPassesOverIt) {
  WinLevel(4);
  Tap("OnClickSkipBonus");
  Do("until event GamePlay:SuccessPanel:Chapter1:Level4:Shown 0.1");
  Tap("NextLevel");
  Do("skip-ad");
  // Level 5 is the bonus level that was skipped, so the way on leads from 4 to 6.
  EXPECT_EQ(Arrival(), "Level 6");
}

TEST_F(SuccessScreens, AChaptersEndOpensItsChestAndLeadsToTheNextChapterOrTheMenu) {
  for (const auto& [button, arrival] :
       {std::pair("OnClickChapterPlayBtn", "Level 7"), {"OnClickChapterLaterBtn", "menu"}}) {
    // The first round completes the chapter and unlocks the next, so both are undone for the
    // second round to reach the chest again.
    Do("set-pref ChapterNo int 0\nset-pref Chapter1Unlocked int 0\nset-pref Chapter0Level6Completed int 0\nset-pref "
       "Cash float 0");
    WinLevel(6);
    for (int card = 0; card < 3; ++card) Tap("OnClickOpenChest");
    Do("until event GamePlay:ChapterPanel:Chapter1:Level6:Shown");
    Tap(button);
    Do("skip-ad");
    EXPECT_EQ(Arrival(), arrival);
    EXPECT_EQ(Pref("Cash"), 150 + 300) << "the level and the chest";
    Do("quit");
  }
}

TEST_F(SuccessScreens, AChapterChestIsOwedFromTheWinOnSoQuittingBeforeItShowsLosesNothing) {
  Do("set-pref Cash float 0\nset-pref Gems float 0");
  WinLevel(6);
  Do("wait 1\nquit\nlaunch\nuntil button OnClickPlayBtn");
  // This is the chest alone, 300, without the 150 of the level.
  EXPECT_EQ(Pref("Cash"), 300);
  EXPECT_EQ(Pref("Gems"), 20);
  Do("quit\nlaunch\nuntil button OnClickPlayBtn");
  EXPECT_EQ(Pref("Cash"), 300) << "paid once";
}

TEST_F(SuccessScreens, EveryFifthLevelAsksForStarsAndSendsOnlyAHappyPlayerToTheStore) {
  struct Case {
    int stars;
    double storeAfter;  ///< Seconds, or 0 for a thank-you in place of the store.
  };
  const auto opened = [&] {
    const std::vector<std::string> lines = Do("log")["lines"];
    return std::ranges::count(lines, "Link: " + Userprefs::ANDROID_RATEUS_LINK());
  };
  // The case with 2 stars has to come first: it expects RateUs to be unset, and the reset at the
  // end of each round leaves it at 0 instead.
  for (const Case& rating : {Case{2, 0}, Case{3, 0.8}, Case{5, 1.2}}) {
    SCOPED_TRACE(rating.stars);
    WinLevel(5);
    // Stars are numbered from 0, so a rating of 3 taps star 2.
    Do(fmt::format("until button OnClickStar\ntap OnClickStar {}", rating.stars - 1));
    if (rating.storeAfter == 0) {
      Do("wait 2\ntap OnClickThanksForFeedbackOKBtn");
      EXPECT_EQ(opened(), 0);
      EXPECT_EQ(Pref("RateUs"), nullptr) << "it may ask again";
    } else {
      // The store is looked for 0.1 seconds before it is due and again 0.1 seconds after, which
      // pins down the delay: for 3 stars at 0.7 and 0.9.
      Do(fmt::format("wait {}", rating.storeAfter - 0.1));
      EXPECT_EQ(opened(), 0);
      Do("wait 0.2");
      EXPECT_EQ(opened(), 1);
      EXPECT_EQ(Pref("RateUs"), 1);
    }
    Do("quit\nset-pref Trophies int 0\nset-pref TrophiesToAdd int 0\nset-pref RateUs int 0");
  }
  Do("set-pref RateUs int 1");
  WinLevel(5);
  // The 3 seconds after the button give a late request for stars the time to show up.
  Do("until button NextLevel\nwait 3");
  EXPECT_FALSE(CanTap("OnClickStar")) << "once rated, never again";
}

}  // namespace
