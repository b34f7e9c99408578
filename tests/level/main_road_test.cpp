/*
 * Plays the game from launch through whole levels, with the buttons a player would use, and checks
 * the analytics events and saved values that result. All but the last test go through the driver.
 * The last starts the program itself in a window on a virtual display and works it with real
 * clicks and keys, at places it first looked up through the driver.
 */
#include "support/drive_fixture.h"
#include "support/process.h"

namespace support {
namespace {

using namespace testing;

/// The shipped game, from its first scene and by touch alone.
struct MainRoad : DriveTest {
  void TapWhenShown(const std::string& operation) { Do(fmt::format("until button {0}\ntap {0}", operation)); }

  /// Closes any ad on the way.
  void AwaitEvent(const std::string& event) {
    // Waits up to a second at a time and looks for an open ad in between, since an ad can hold up
    // the event. After 20 tries the failure is recorded, but the calling test goes on.
    for (int tries = 0; tries < 20; ++tries) {
      if (ErrorOf("until event " + event + " 1").empty()) return;
      if (Do("state")["adOpen"]) Do("skip-ad");
    }
    FAIL() << "no " << event;
  }
};

TEST_F(MainRoad, AFirstLaunchLeadsThroughLevelOneToLevelTwoAndTheProgressIsKept) {
  // Consent is set to be asked before the launch, so the form is the first thing to be tapped
  // away.
  Do("consent ask\nlaunch\nwait 1\ntap-text Accept\nuntil button OnClickPlayBtn\nplay win");
  std::vector<std::string> story;
  // Keeps the events of the level itself, so that others sent in between do not disturb the exact
  // order checked next.
  std::ranges::copy_if(driver.Events().sent, std::back_inserter(story), [](const std::string& event) {
    return event.starts_with("GamePlay:Prank") || event.starts_with("GamePlay:Chapter");
  });
  EXPECT_THAT(story,
              ElementsAre("GamePlay:Prank:Chapter1:Level1:Start", "GamePlay:Chapter1:Level1:Task1:ItemPicked",
                          "GamePlay:Chapter1:Level1:Task1:ItemThrown", "GamePlay:Prank:Chapter1:Level1:Success"));

  TapWhenShown("NextLevel");
  AwaitEvent("GamePlay:Prank:Chapter1:Level2:*Start");
  // The game is killed, not quit, so the cash must already have been saved during play.
  EXPECT_GT(Do("kill\npref Cash")["value"], 50);
  EXPECT_EQ(Do("launch\nuntil button OnClickPlayBtn\nstate")["levelName"], Do("levels")["chapters"][0][1]);
}

TEST_F(MainRoad, ACaughtChildIsRevivedByAVideoAndWins) {
  Do("launch\nuntil button OnClickPlayBtn\nplay lose");
  TapWhenShown("OnClickReviveButton");
  Do("watch-ad\nplay win");
  // The fail was reported once, and the win after the revive still counts: the next level is saved
  // as number 2.
  EXPECT_THAT(driver.Events().sent, Contains("GamePlay:Prank:Chapter1:Level1:Fail").Times(1));
  EXPECT_EQ(Do("pref levelNo")["value"], 2);
}

TEST_F(MainRoad, ACaughtChildRetriesAndGoesHome) {
  // Waits for the fail to be reported before the retry is tapped, and likewise before the way home
  // below.
  Do("launch\nuntil button OnClickPlayBtn\nplay lose\nuntil event *Level1:Fail");
  TapWhenShown("RetryLevelFail");
  AwaitEvent("GamePlay:Prank:Chapter1:Level1:Start");
  Do("play lose\nuntil event *Level1:Fail");
  TapWhenShown("OnClickFailPanelHomeBtn");
  AwaitEvent("GamePlay:Loaded");
  // Two losses and the way home leave the saved level where it was.
  EXPECT_EQ(Do("until button OnClickPlayBtn\npref levelNo")["value"], 1);
}

TEST_F(MainRoad, TheBonusLevelIsTakenOrSkipped) {
  // Level 5 is the bonus level. Skipping it leads from 4 straight to 6, and playing it leads there
  // by way of 5.
  for (const bool taken : {false, true}) {
    Do("set-pref levelNo int 4\nlaunch\nuntil button OnClickPlayBtn\nplay win");
    if (taken) {
      TapWhenShown("OnClickPlayBonusLevel");
      Do("watch-ad\nuntil event GamePlay:Prank:Chapter1:Level5:*Start\nplay win");
    } else {
      TapWhenShown("OnClickSkipBonus");
      Do("wait 1");
    }
    EXPECT_EQ(Do("quit\npref levelNo")["value"], 6) << taken;
  }
}

/// The real program in a real window, with a real mouse and keys.
TEST_F(MainRoad, TheWindowTakesClicksAndKeysFromTheConsentFormToAMovingChild) {
  // The display and the folder are declared before the game, so they are destroyed after it and
  // outlast its window and its files.
  const VirtualDisplay display;
  const TempFolder folder;
  const auto xdotool = [&](std::vector<std::string> words) {
    words.insert(words.begin(), "xdotool");
    ASSERT_EQ(Process(words, {{"DISPLAY", display.Name()}}).Wait(), 0);
  };
  const auto hasSent = [&](const std::string& event) {
    // Reads the file afresh at each call, as the game keeps adding to it.
    return ReadFile(folder / "analytics.jsonl").find(event) != std::string::npos;
  };

  // The driver tells where the buttons are.
  const auto placeOf = [&](const std::string& label) {
    for (const drive::Json& button : Do("buttons").at("buttons").get<std::vector<drive::Json>>()) {
      // The driver gives places on a 1080 by 1920 screen with y going up, while the window is a
      // quarter of that with y going down. A button at (540, 480) is clicked at (135, 360).
      if (button.dump().find(label) != std::string::npos)
        return engine::Vec2(button["x"].get<float>(), 1920 - button["y"].get<float>()) / 4.f;
    }
    // An exception, because the lambda returns a value and a fatal assertion can only be used
    // where nothing is returned.
    throw std::runtime_error("no button " + label);
  };
  // Walks the same screens by driver first. A place can only be looked up while its button is
  // shown, so each lookup comes before the tap that leaves the screen.
  Do("consent ask\nlaunch\nwait 1");
  const engine::Vec2 accept = placeOf("Accept");
  Do("tap-text Accept\nuntil button OnClickPlayBtn\nwait 3");
  const engine::Vec2 play = placeOf("OnClickPlayBtn");
  Do("tap OnClickPlayBtn\nuntil button FadeObjects\nwait 1");
  const engine::Vec2 go = placeOf("FadeObjects");

  Process game({kGameProgram, "--data-dir", folder.Path(), "--size", "270x480"}, {{"DISPLAY", display.Name()}});
  // The result of the click is not checked, as the window may not be open yet; the callers repeat
  // it until the event they wait for turns up.
  const auto click = [&](engine::Vec2 pixel) {
    Process({"xdotool", "search", "--name", "Pipkin", "windowfocus", "mousemove", "--window", "%1",
             fmt::format("{:.0f}", pixel.x), fmt::format("{:.0f}", pixel.y), "click", "1", "sleep", "0.3"},
            {{"DISPLAY", display.Name()}})
        .Wait();
  };
  ASSERT_TRUE(Eventually([&] { return click(accept), hasSent("GamePlay:Loaded"); })) << game.Output();
  ASSERT_TRUE(Eventually([&] { return click(play), hasSent("Level1:Start"); })) << game.Output();
  // Each try clicks, then holds the key for a second, so the child gets further ahead until the
  // item is reached.
  ASSERT_TRUE(Eventually([&] {
    click(go);
    xdotool({"keydown", "Up", "sleep", "1", "keyup", "Up"});
    return hasSent("ItemPicked");
  })) << game.Output();
  EXPECT_THAT(ReadFile(folder / "pipkin.log"), Not(HasSubstr(" error: ")));
}

}  // namespace
}  // namespace support
