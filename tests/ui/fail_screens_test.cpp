/*
 * Fails levels by raising game states and follows what the screens then offer: a retry, a revive,
 * a power-up or the way home. Lives, ads and events are read back after each path. The levels
 * grant two lives, as InterfaceTest sets them.
 */
#include "game/ui/offers/power_btn.h"
#include "interface_fixture.h"

namespace {

using namespace game;
using testing::Contains;

class FailScreens : public support::InterfaceTest {
 protected:
  // The item has to be collected before the fail for the revive to be offered; a fail without it
  // goes to the retry screen.
  void FailWithTheItem() {
    Raise(GameStates::Collected);
    Raise(GameStates::Fail);
  }

  void FailAndRetry() {
    Do("wait 12");  // Long enough for the next interstitial to be due.
    Raise(GameStates::Fail);
    Tap("RetryLevelFail");
  }

  int Interstitials() { return std::ranges::count(Events(), "AdMob:iAd:Shown"); }
};

TEST_F(FailScreens, RetriesAreFreeWhileLivesLastAndGoingHomeRestoresThem) {
  StartLevel();
  FailAndRetry();
  PassObjective();
  EXPECT_EQ(Interstitials(), 0);
  // The first fail leaves 2 - 1 = 1 life and its retry shows no ad; the second retry brings the
  // first interstitial. Going home puts the lives back to 2.
  EXPECT_EQ(Prefs().playerLives, 1);

  FailAndRetry();
  Do("skip-ad");
  PassObjective();
  EXPECT_EQ(Interstitials(), 1);

  Do("wait 12");
  Raise(GameStates::Fail);
  Tap("OnClickFailPanelHomeBtn");
  Do("skip-ad\nuntil button OnClickPlayBtn");
  EXPECT_EQ(Prefs().playerLives, 2);
}

TEST_F(FailScreens, AfterEnoughRetriesTheNoAdsOfferComesFirstAndStillLeadsToTheRetry) {
  // With no ads to load and an interval of 1, the second retry meets the offer.
  Do("ads none\nremote noAdInterval 1");
  StartLevel();
  FailAndRetry();
  PassObjective();
  FailAndRetry();
  Do("until event NoAds:NoAdPanel:Open 0.1\nwait 1");
  EXPECT_FALSE(CanTap("FadeObjects")) << "the level waits for the offer to be closed";
  Tap("OnClickClose");
  Tap("OnClickClose_Btn");  // Our own promotion, in place of the interstitial that did not load.
  PassObjective();
  EXPECT_EQ(Prefs().failAdCount, 1) << "counted afresh from the offer";
}

TEST_F(FailScreens, ASecondFailOfOneAttemptTakesNoSecondLife) {
  StartLevel();
  Raise(GameStates::Fail);
  // Both fails belong to one attempt, so one life goes and the panel is reported once.
  Raise(GameStates::Fail);
  Do("wait 2.9");
  EXPECT_FALSE(CanTap("RetryLevelFail"));
  Do("wait 2");
  EXPECT_EQ(Prefs().playerLives, 1);
  EXPECT_EQ(std::ranges::count(Events(), "GamePlay:FailPanel:Chapter1:Level1:Shown"), 1);
  EXPECT_FALSE(CanTap("OnClickReviveButton"));
}

TEST_F(FailScreens, AVideoRevivesAChildWhoHadTheItem) {
  for (const auto& [button, powerUp] :
       {std::pair("OnClickReviveButton", false), {"OnClickReviveWithPowerUpButton", true}}) {
    StartLevel();
    FailWithTheItem();
    Tap(button);
    Do("watch-ad\nwait 1");
    EXPECT_EQ(Prefs().CurrentPowerup, powerUp ? "Hulk" : "None");
    Do("wait 6");
    EXPECT_EQ(Do("state")["powerUps"].size(), powerUp ? 1 : 0);
    Do("until button OnClickPauseBtn\nstick 1 0 0.2");
    EXPECT_FALSE(CanTap("RetryLevelFail"));
    // A single load event shows that the revive continued the running level.
    EXPECT_EQ(std::ranges::count(Events(), "GamePlay:Loaded"), 1);
    Do("quit");
  }
}

TEST_F(FailScreens, TheReviveOfferGivesWayWhenItRunsOutOrItsVideoIsClosedEarly) {
  StartLevel();
  FailWithTheItem();
  Do("until event GamePlay:RevivePanel:Chapter1:Level1:Shown\nwait 2.2");
  EXPECT_THAT(Texts(), Contains("3"));
  // The countdown read 3 a moment ago, so the fail panel is due within those 3 seconds.
  Do("until event GamePlay:FailPanel:Level1:Shown 3\nuntil button OnClickWatchAdBtn");

  Tap("RetryLevelFail");
  PassObjective();
  FailWithTheItem();
  Tap("OnClickReviveButton");
  // Closing the video early must not revive: the retry is there and the pause button is not.
  Do("skip-ad\nwait 8");
  EXPECT_TRUE(CanTap("RetryLevelFail"));
  EXPECT_FALSE(CanTap("OnClickPauseBtn"));
}

TEST_F(FailScreens, AnOfferThatIsTakenRetriesOnceWithItsPowerUp) {
  for (const int offer : {0, 1}) {
    Do("set-pref Cash float 1000");
    StartLevel();
    Raise(GameStates::Fail);
    Do("until button OnClickCashBuyBtn\nwait 1");
    const Ref<RetryPowerBtn> button = FindComponents<RetryPowerBtn>().at(offer);
    // Name and price are copied before the tap, so the later checks do not depend on the button
    // still existing. The video offer costs no cash, hence a price of 0.
    const std::string name = button->Object().name;
    const int price = offer == 0 ? std::stoi(button->cashPrice->text) : 0;

    Do(offer == 0 ? "tap OnClickCashBuyBtn" : "tap OnClickWatchAdBtn\nwatch-ad");
    EXPECT_FALSE(CanTap("RetryLevelFail"));
    Do("until button FadeObjects");
    EXPECT_EQ(Prefs().CurrentPowerup, name);
    EXPECT_EQ(Pref("Cash"), 1000 - price);
    EXPECT_EQ(Prefs().failAdCount, 1);
    Do("quit");
  }
}

}  // namespace
