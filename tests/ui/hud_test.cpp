/*
 * Checks the controls and texts shown during play, from the stick and task line to the pause menu,
 * ride timer and banner. Touches go through the driver, while the UIManager is read, and sometimes
 * called, directly. Because frames pass with the driver's commands, the waits between calls fix
 * the moment that is being checked.
 */
#include "engine/device/screen.h"
#include "interface_fixture.h"

namespace {

using namespace game;
using Hud = support::InterfaceTest;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

TEST_F(Hud, TheHintShowsUntilTheStickIsTouchedAndOnlyInTheFirstFiveLevels) {
  StartLevel(5);
  EXPECT_TRUE(Hub().tutorail->IsActive());
  EXPECT_FALSE(Hub().stickBG->IsActive());
  Do("stick 0 1 0.2");
  EXPECT_FALSE(Hub().tutorail->IsActive());
  EXPECT_TRUE(Hub().stickBG->IsActive());

  Do("quit");
  StartLevel(6);
  EXPECT_FALSE(Hub().tutorail->IsActive());
  Do("wait 1");
  EXPECT_THAT(Texts(), IsSupersetOf({"Level 6", "Grab the sauce!"}));
}

TEST_F(Hud, OnlyTheFingerLettingGoHidesTheChild) {
  StartLevel();
  std::vector<bool> heard;
  LevelsManager::HidePlayer.Add([&](bool hide) { heard.push_back(hide); });
  Do("stick 1 0 0.2\nwait 0.1");
  // `false` comes with the touch and `true` with the release.
  EXPECT_THAT(heard, ElementsAre(false, true));

  Hub().joystickRef->Press(Hub().joystickRef->TouchPointFor({}));
  Raise(GameStates::HulkStart);
  // HulkStart centres the stick while it is held: the press adds one `false`, and no `true`
  // follows, because no finger let go.
  EXPECT_THAT(heard, ElementsAre(false, true, false));
  EXPECT_EQ(Hub().joystickRef->Direction(), Vec2(0));
}

TEST_F(Hud, ANewTaskLineIsNotOverwrittenByALongerOneThatWasStillTyping) {
  StartLevel();
  Hub().ShowNextTask("A line that takes a good two seconds to type");
  Do("wait 0.5");
  // Ten characters in half a second make 20 a second, so the whole line of 44 would take 2.2
  // seconds. The wait of 3 outlasts it, and a first line still typing would show up in the text.
  EXPECT_EQ(Hub().nextTaskDescription->text, "A line tha");
  Hub().ShowNextTask("Short");
  Do("wait 3");
  EXPECT_EQ(Hub().nextTaskDescription->text, "Short");
}

TEST_F(Hud, PauseFreezesTheGameAndItsSwitchesAgreeWithTheMenus) {
  Launch();
  // Music is switched off in the menu, so the pause panel must open with it off. The taps there
  // then turn sound off and music on again.
  Do("tap OpenSettings\nwait 0.5\ntap MusicValueChanged\ntap CloseSettings\ntap OnClickPlayBtn");
  PassObjective();
  Do("tap OnClickPauseBtn\nwait 0.5");
  EXPECT_EQ(Do("state")["timeScale"], 0);
  EXPECT_TRUE(Hub().MusicOff->Object().IsActive());

  const float distance = std::stof(Hub().distanceText->text);
  // These taps have to work while the time scale is 0.
  Do("tap OnSoundBtnClick\ntap OnMusicBtnClick\ntap OnClickDistance 1\ntap ResumeGameplay");
  EXPECT_EQ(Pref("_isSound"), 0);
  EXPECT_EQ(Pref("_isMusic"), 1);
  EXPECT_FLOAT_EQ(std::stof(Hub().distanceText->text), distance + 0.5f);
  EXPECT_EQ(Do("state")["timeScale"], 1);
}

TEST_F(Hud, PauseLeadsToARetryAndHomeEachBehindAnInterstitial) {
  StartLevel(2);
  Do("tap OnClickPauseBtn\nwait 0.5\ntap RetryLevel\nskip-ad\nuntil event "
     "GamePlay:GamePlayPanel:Chapter1:Level2:RetryLevel");
  PassObjective();
  // The wait gives the next interstitial time to become due after the one shown for the retry.
  Do("wait 12\ntap OnClickPauseBtn\nwait 0.5\ntap OnClickPausePanelHomeBtn\nskip-ad\nuntil button OnClickPlayBtn");
  EXPECT_EQ(Do("state")["timeScale"], 1);
  EXPECT_EQ(Pref("levelNo"), 2);
}

TEST_F(Hud, ARideEndsWhenItsTimerHasRunDown) {
  StartLevel();
  int ends = 0;
  LevelsManager::PlayerInteractedEnvEnd.Add([&] { ++ends; });
  Hub().EnableInteractableBtn();
  Do("wait 0.5\ntap OnClickRide\nwait 2.5");
  // Half the ring after 2.5 seconds means a ride of 5; at 5.1 seconds it has ended, once.
  EXPECT_NEAR(Hub().timerFiller->FillAmount(), 0.5f, 0.02f);
  EXPECT_FALSE(CanTap("OnClickRide"));
  EXPECT_EQ(ends, 0);
  Do("wait 2.6");
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(CanTap("OnClickRide"));
}

TEST_F(Hud, AQuestPopupComesAndGoesByItself) {
  StartLevel();
  Hub().InstantiatePopup("Daily Quests", "Win a level");
  Do("wait 1");
  EXPECT_THAT(Texts(), IsSupersetOf({"Daily Quests", "Win a level"}));
  Do("wait 3");
  EXPECT_THAT(Texts(), Not(Contains("Win a level")));
}

TEST_F(Hud, EveryButtonStaysOnTheScreenAndClearOfTheBanner) {
  Launch(2);
  const auto check = [&](const std::string& lastToAppear) {
    Do("until button " + lastToAppear + "\nwait 1");
    ASSERT_THAT(Texts(), Contains("Placeholder banner"));
    // Button positions are in units of half a window pixel: a window 1250 high reaches to 2500.
    // The lowest 150 units are kept for the banner.
    for (const int height : {1250, 960}) {
      Screen::SetWindowPixels({540, height});
      for (const drive::Json& button : drive::Json(Do("buttons")["buttons"])) {
        const float y = button["y"];
        const float half = button["height"].get<float>() / 2;
        EXPECT_GT(y - half, 150) << button;
        EXPECT_LT(y + half, 2 * height) << button;
      }
    }
  };
  check("OnClickPlayBtn");
  Do("tap OnClickPlayBtn");
  check("FadeObjects");
  Do("tap FadeObjects\nwait 1\ntap OnClickPauseBtn");
  check("ResumeGameplay");
  Do("tap ResumeGameplay");
  // Collecting first brings up the revive panel, which is left to run out so that the retry screen
  // can be checked in the same pass.
  Raise(GameStates::Collected);
  Raise(GameStates::Fail);
  check("OnClickReviveWithPowerUpButton");
  check("RetryLevelFail");
  Do("tap RetryLevelFail");
  PassObjective();
  Win();
  check("NextLevel");
}

}  // namespace
