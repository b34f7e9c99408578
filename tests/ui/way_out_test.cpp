#include "game/core/screens/shared_menu_manager.h"
#include "support/drive_fixture.h"

namespace game {
namespace {

/// The wallet's panels freeze the game, so whatever they leave behind must be able to let it go.
struct WalletPanel : support::DriveTest {
  float TimeScale() { return Do("state")["timeScale"]; }
};

TEST_F(WalletPanel, OpensAboveAMinigameScreenAndClosesAgain) {
  constexpr std::string_view kStick = "GamePlay/Level/UpAndAway/FlightRun/Screen/Stick";
  Do("level UpAndAway");
  bool flying = false;
  for (int i = 0; i < 60 && !flying; ++i) {
    Do("play for 1");
    flying = Do("hit 540 900")["control"] == kStick && ErrorOf("until button OnClickPlusCoins 0").empty();
  }
  ASSERT_TRUE(flying);
  Do("tap OnClickPlusCoins\nwait 0.5");
  EXPECT_EQ(TimeScale(), 0);
  Do("tap OnClickNoThanksCoins");
  EXPECT_EQ(TimeScale(), 1);
}

// The success screen holds off its own buttons until the trophy road opens, which waits on the game's time.
TEST_F(WalletPanel, ClosesWhileTheTrophyRoadWaitsToOpen) {
  Do("set-pref Trophies int 15\nlevel GreenTea\nplay win");
  const auto blocker = [&] { return Do("hit 540 960")["blocker"]; };
  bool waiting = false;
  for (int i = 0; i < 100 && !waiting; ++i)
    waiting = Do("wait 0.1\nhit 540 960")["blocker"] == "GamePlay/Interface/Success/Overlay";
  ASSERT_TRUE(waiting);
  Do("tap OnClickPlusCoins\nwait 4");
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_EQ(blocker(), "GamePlay/Interface/Wallet/MoreCoins/Card") << "the panel lies above what holds the screen";
  Do("tap OnClickNoThanksCoins\nwait 4");
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_THAT(blocker().get<std::string>(), testing::StartsWith("GamePlay/Interface/TrophyRoadScreen"));
}

// A touch can open a panel in the frame in which the child's contact starts the fade into a minigame.
TEST_F(WalletPanel, OpenAsTheBlackFadeBeginsOutlastsIt) {
  Do("open GamePlay\nuntil button OnClickPlusCoins 60\ntap OnClickPlusCoins");
  ASSERT_EQ(TimeScale(), 0);
  bool atBlack = false;
  SharedMenuManager::Instance().FadeOutScreen([&] { atBlack = true; }, 1);
  EXPECT_EQ(Do("hit 540 960")["blocker"], "GamePlay/SharedMenu/Fade");
  Do("wait 3.1");
  EXPECT_TRUE(atBlack);
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_EQ(Do("hit 540 960")["blocker"], "GamePlay/Interface/Wallet/MoreCoins/Card");
  Do("tap OnClickNoThanksCoins");
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(WalletPanel, LeftOpenWhenTheSceneGoesDoesNotFreezeTheNextOne) {
  Do("launch\nuntil button OnClickPlayBtn 60\ntap OnClickPlusCoins\nwait 0.5");
  ASSERT_EQ(TimeScale(), 0);
  Do("open GamePlay\nuntil button OnClickPlayBtn 60");
  EXPECT_EQ(TimeScale(), 1);
}

}  // namespace
}  // namespace game
