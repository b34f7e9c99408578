/*
 * Exercises the built-in promotion entries as full-screen cards, as small cards and in place of an
 * interstitial. A click is stored as a boolean preference under the game's bundle id, and that
 * state decides which entry the manager offers next, whether a test sets it directly or taps the
 * store button. Callbacks of a full-screen card are gathered in one list, so their order can be
 * checked beside the event log. The test screen, or the launched game, must be up before a card is
 * asked for.
 */
#include "game/core/saved/userprefs.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/crosspromotion/custom_player_prefs.h"
#include "game/services/crosspromotion/ot_crosspromotions_manager.h"
#include "support/process.h"
#include "support/services_fixture.h"

namespace {

using namespace game;
using namespace testing;

// This list and kBundles are matched by position, which is also the entry index given to the
// manager: 2 is Teddy Tumble in both.
const std::vector<std::string> kGames = {"Duck Dash", "Cupcake Castle", "Teddy Tumble"};
const std::vector<std::string> kBundles = {"com.example.duckdash", "com.example.cupcakecastle",
                                           "com.example.teddytumble"};

/// The built-in entries, with no campaign fetched.
struct CrossPromotion : support::ServicesTest {
  void Open() { Do("open CrossPromotionTest\nwait 0.5"); }
  static OTCrosspromotionsManager& Manager() { return OTCrosspromotionsManager::Instance(); }
  static void Click(int game) { CustomPlayerPrefs::SetBool("adClicked_" + kBundles[game], true); }

  // Finds the first screen text that equals a game's name in full; an empty result means that no
  // card is up.
  std::string ShownGame() {
    const auto texts = Texts();
    const auto found = std::ranges::find_first_of(texts, kGames);
    return found == texts.end() ? "" : *found;
  }

  void AskForCard(int index) {
    // The callbacks are passed in the order shown, closed, clicked, which is not the order in
    // which they fire: a click is heard before the closing.
    Manager().ShowCrossPromotionAd([this](bool shown) { heard.push_back(shown ? "shown" : "none"); },
                                   [this] { heard.push_back("closed"); }, [this] { heard.push_back("clicked"); },
                                   index);
    Do("wait 0.5");
  }

  std::vector<std::string> heard;
};

TEST_F(CrossPromotion, TheRequestedEntryIsShownUnlessItWasClicked) {
  Open();
  struct Case {
    int requested;
    std::vector<int> clicked;
    int expected;
  };
  // A free requested entry is taken as it is; otherwise the search starts from the first entry. So
  // 2 with {0, 2} clicked gives 1, the out-of-range 7 with {0} clicked also gives 1, and -1 comes
  // back when nothing is left.
  for (const Case& test : {Case{2, {}, 2}, {2, {2}, 0}, {2, {0, 2}, 1}, {-1, {}, 0}, {7, {0}, 1}, {1, {0, 1, 2}, -1}}) {
    for (int game : test.clicked) Click(game);
    EXPECT_EQ(Manager().GetDefaultCPIndex(test.requested), test.expected) << test.requested;
    // Takes the clicks back so that the next case starts with none.
    for (int game : test.clicked) CustomPlayerPrefs::SetBool("adClicked_" + kBundles[game], false);
  }
}

TEST_F(CrossPromotion, AFullScreenCardCountsDownThenOffersTheStoreAndThenTheWayOut) {
  Open();
  AskForCard(2);
  EXPECT_EQ(ShownGame(), "Teddy Tumble");
  EXPECT_THAT(Events(), ElementsAre("CP:Default:Show", "CP:Default:Displayed"));
  EXPECT_THAT(heard, ElementsAre("shown"));
  EXPECT_THAT(Texts(), Contains("4"));
  EXPECT_FALSE(ErrorOf("tap OnClickDownloadNow_Btn").empty());

  // With the half second spent in AskForCard this makes 5.1 seconds, enough for the countdown that
  // showed 4 to run out.
  Do("wait 4.6\ntap OnClickDownloadNow_Btn");
  EXPECT_THAT(heard, ElementsAre("shown", "clicked"));
  EXPECT_THAT(LogLines(),
              Contains("Link: https://store.example.com/apps/details?id=com.example.teddytumble"
                       "&referrer=utm_source%3Dcrosspromotion%26utm_medium%3Dapp%26utm_campaign%3DdefaultCP"));
  Do("tap OnClickClose_Btn\nwait 0.5");
  EXPECT_THAT(heard, ElementsAre("shown", "clicked", "closed"));
  EXPECT_EQ(ShownGame(), "");

  AskForCard(2);
  EXPECT_EQ(ShownGame(), "Duck Dash") << "a clicked game is never offered again";
}

TEST_F(CrossPromotion, TheCountdownRunsWhileTheGameIsFrozen) {
  Open();
  // A time scale of 0 stops scaled time, so the close button can only appear if the card counts in
  // unscaled time.
  Clock::SetTimeScale(0);
  AskForCard(0);
  Do("wait 8.2");
  EXPECT_THAT(ErrorOf("tap OnClickClose_Btn"), IsEmpty());
}

TEST_F(CrossPromotion, WithEveryGameClickedNoCardIsShown) {
  Open();
  for (int game = 0; game < 3; ++game) Click(game);
  AskForCard(1);
  EXPECT_THAT(heard, ElementsAre("none"));
  EXPECT_THAT(Events(), ElementsAre("CP:Default:Show", "CP:Default:Error"));
  Manager().ShowLevelCP_Small(1);
  Do("wait 0.5");
  EXPECT_THAT(ErrorOf("tap CrossPromotionPanelSmall.OnClickDownloadNow_Btn"), Not(IsEmpty())) << "nor a small one";
}

TEST_F(CrossPromotion, ASmallCardLeadsToTheStoreAndIsThenRetired) {
  Open();
  Manager().ShowLevelCP_Small(1);
  Do("wait 0.5");
  // With no campaign to fill them, the category and backfill slots are tried first and the
  // built-in entry comes last.
  EXPECT_THAT(Events(), ElementsAre("CP:Category:SmallShow", "CP:Backfill:SmallShow", "CP:Default:SmallShow"));
  Do("tap CrossPromotionPanelSmall.OnClickDownloadNow_Btn\nwait 0.5");
  EXPECT_THAT(Events(), Contains("CP:Default:SmallClick"));
  EXPECT_THAT(ErrorOf("tap CrossPromotionPanelSmall.OnClickDownloadNow_Btn"), Not(IsEmpty()));
  Do("quit");
  EXPECT_THAT(support::ReadFile(dataFolder / CustomPlayerPrefs::kFileName),
              HasSubstr("adClicked_com.example.cupcakecastle : True : System.Boolean"));
}

TEST_F(CrossPromotion, ACardStandsInForAMissingInterstitial) {
  // Only rewarded ads are made available, which leaves no interstitial to show, and cpGame picks
  // entry 1 for the card.
  Do("remote cpGame 1\nads rewarded\nlaunch\nuntil button OnClickPlayBtn\nwait 12");
  AdsManager::Instance().ShowInterstitialAd(
      RewardsType::None, [this] { heard.push_back("went on"); }, "Here");
  Do("wait 0.5");
  EXPECT_EQ(ShownGame(), "Cupcake Castle");
  EXPECT_THAT(heard, IsEmpty()) << "the game waits for the card";
  Do("wait 8\ntap OnClickClose_Btn\nwait 0.5");
  EXPECT_THAT(heard, ElementsAre("went on"));
  EXPECT_THAT(Events(), Contains("CP:Default:Close"));
}

}  // namespace
