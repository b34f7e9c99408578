/*
 * Plays whole levels that hold a minigame, through the same commands as a driver would send, and
 * judges them by the money they bring and by the component types present afterwards. PlayFor loads
 * a level, plays it to the win and returns the gain, so a test can look at the scene that the run
 * left behind.
 */
#include "game/core/economy/economy_manager.h"
#include "game/minigames/karting/karting_game_controller.h"
#include "game/minigames/minigame_power_up.h"
#include "support/drive_fixture.h"

namespace game {
namespace {

struct ShippedRun : support::DriveTest {
  /// Plays the level through, and tells how many coins its run brought.
  int PlayFor(const std::string& level) {
    Do("level " + level + "\nwait 0.1");
    // Read after the level has loaded, so the difference holds this run's gain alone and runs can
    // be compared.
    const float before = Cash();
    Do("play win");
    return static_cast<int>(Cash() - before);
  }

  static float Cash() { return EconomyManager::Instance().GetCurrencyCoins(); }

  std::vector<std::string> Types() { return Do("components").at("types").get<std::vector<std::string>>(); }

  /// Coins that the kart has taken, which hide once they have been collected.
  static int KartCoinsTaken() {
    // Taken coins are inactive, so the search must include hidden objects. The callback returns
    // false each time to keep it going through the whole tree, as it is used here for counting and
    // not for finding.
    int taken = 0;
    (*KartingGameController::instance)->Object().AnyInTree(Include::Hidden, [&](SceneObject& object) {
      const Ref<OmraTeam::Minigames::MiniGamePowerUp> pickup =
          object.GetComponent<OmraTeam::Minigames::MiniGamePowerUp>();
      taken += pickup && pickup->type == OmraTeam::Minigames::PowerUpType::Coins && !object.IsActiveSelf();
      return false;
    });
    return taken;
  }
};

TEST_F(ShippedRun, TheKartAtTheStartPaysEachCoinThatItTakesAndASecondRunGoesTheSame) {
  const int first = PlayFor("PieChase");
  EXPECT_EQ(first, KartCoinsTaken());
  EXPECT_GT(first, 30);
  // The run must also be free of logged hits.
  EXPECT_THAT(log.Lines(), testing::Not(testing::Contains("Mini >> Hit")));
  EXPECT_EQ(PlayFor("PieChase"), first);
}

TEST_F(ShippedRun, TheKartInTheMiddleHandsTheIceCreamBack) {
  EXPECT_GT(PlayFor("BrainFreeze"), 30);
  EXPECT_THAT(Types(), testing::IsSupersetOf({"KartingGameController", "PlayerController", "SwipeManager"}));
}

TEST_F(ShippedRun, TheFlightAtTheEndPaysCoinsBeforeTheLevelIsWon) {
  EXPECT_GT(PlayFor("UpAndAway"), 5);
  EXPECT_THAT(Types(), testing::IsSupersetOf({"PlaneController", "EnvironmentController", "GroundTileManager",
                                              "CustomDynamicJoystick", "SFXManager"}));
}

TEST_F(ShippedRun, TheStatueIsBrokenInPlaceOfTheThrow) {
  PlayFor("SpecialDelivery");
  EXPECT_THAT(Types(), testing::Contains("StatueBreaker"));
}

}  // namespace
}  // namespace game
