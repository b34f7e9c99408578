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

TEST_F(WalletPanel, LeftOpenWhenTheSceneGoesDoesNotFreezeTheNextOne) {
  Do("launch\nuntil button OnClickPlayBtn 60\ntap OnClickPlusCoins\nwait 0.5");
  ASSERT_EQ(TimeScale(), 0);
  Do("open GamePlay\nuntil button OnClickPlayBtn 60");
  EXPECT_EQ(TimeScale(), 1);
}

}  // namespace
}  // namespace game
