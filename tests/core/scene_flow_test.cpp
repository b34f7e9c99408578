/*
 * Drives whole scenes through script commands and checks what the loading screen, the fade and the
 * splash show and when. The scripts passed to Do advance the game, while direct calls on the
 * screen and menu singletons start the effect under test between two scripts. The waits are
 * therefore part of each check: they place it before, during or after an animation of known
 * length.
 */
#include "engine/ui/visuals/picture.h"
#include "game/core/game_manager.h"
#include "game/core/screens/load_screen_manager.h"
#include "game/core/screens/shared_menu_manager.h"
#include "support/services_fixture.h"

namespace {

using namespace game;
using namespace testing;

using SceneFlow = support::ServicesTest;

TEST_F(SceneFlow, AReloadHappensBehindTheLoadingScreenWhichHidesTheBanner) {
  Do("launch\nuntil event AdMob:Banner:Shown\nwait 1");
  LoadScreenManager::Instance().LoadingScreen(true);
  GameManager::Instance().ReloadScene(99);
  Do("until event GamePlay:Load 0\nuntil event GamePlay:Loaded 0.1");
  EXPECT_THAT(Texts(), AllOf(Contains("Loading..."), Not(Contains("Placeholder banner"))));
  EXPECT_THAT(Do("buttons")["buttons"], IsEmpty());
  Do("wait 2");
  EXPECT_THAT(Texts(), AllOf(Not(Contains("Loading...")), Contains("Placeholder banner")));
  // One load comes from the launch and one from the reload, so a third would mean that some other
  // scene had started a level.
  EXPECT_EQ(Count("GamePlay:Loaded"), 2) << "the environment scene starts no level";
}

TEST_F(SceneFlow, ABlockingPanelStaysFullUntilItIsClosedAndAnyOtherClosesItself) {
  Do("open GamePlay\nwait 2");
  LoadScreenManager& screen = LoadScreenManager::Instance();
  const auto runner = [&] { return screen.runSpriteRect->AnchoredPosition().x; };
  const float start = screen.initialRect->AnchoredPosition().x, finish = screen.targetRect->AnchoredPosition().x;

  screen.LoadingScreen(true);
  Do("wait 1.5");
  // Half of the bar after 1.5 s means that a full run takes 3 s, which the later waits of 5 and
  // 3.1 s rely on.
  EXPECT_NEAR(screen.loadFiller->FillAmount(), 0.5, 0.02);
  EXPECT_NEAR(runner(), (start + finish) / 2, 10);
  screen.CloseLoadingPanel();
  Do("wait 1");
  // Closing early must also put the runner back, or the next showing would start from halfway.
  EXPECT_EQ(runner(), start);

  screen.LoadingScreen(true);
  Do("wait 5");
  EXPECT_TRUE(screen.loadingPanel->IsActive());
  EXPECT_EQ(runner(), finish);

  std::set<std::string> pictures;
  // Forty draws make it very unlikely that one of the four pictures fails to come up by chance.
  // The logo belongs to Splash_0 alone.
  for (int i = 0; i < 40; ++i) {
    screen.LoadingScreen(false);
    pictures.insert(screen.splashImage->sprite->ContentName());
    EXPECT_EQ(screen.logoImage->IsActive(), screen.splashImage->sprite->ContentName() == "Splash/Splash_0");
  }
  EXPECT_EQ(pictures.size(), 4u);
  int closings = 0;
  LoadScreenManager::LoadScreenClosed.Add([&] { ++closings; });
  // All forty calls fell in the same moment, yet the panel may close just once, 3 s later.
  Do("wait 3.1");
  EXPECT_FALSE(screen.loadingPanel->IsActive());
  EXPECT_EQ(closings, 1);
}

TEST_F(SceneFlow, TheFadeCallsBackAtFullBlackAndThenClears) {
  Do("open GamePlay\nwait 2");
  SharedMenuManager& menu = SharedMenuManager::Instance();
  const double start = Clock::Time();
  std::vector<double> times;
  menu.FadeOutScreen(
      [&] {
        times.push_back(Clock::Time() - start);
        EXPECT_EQ(menu.fadePanel->color, kBlack);
      },
      1);
  SharedMenuManager::LoadScreenClosed.Add([&] { times.push_back(Clock::Time() - start); });
  Do("wait 4");
  // With 1 as the last argument, black is reached about 2 s after the call and the closing follows
  // 1 s later.
  EXPECT_THAT(times, ElementsAre(DoubleNear(2, 0.04), DoubleNear(3, 0.04)));
  EXPECT_FALSE(menu.fadePanel->Object().IsActive());
}

TEST_F(SceneFlow, TheStandAloneSplashLoadsTheGameOnceItsBarIsFull) {
  driver.Content().Add("Scenes/Splash", R"(
from: Core/Lasting
children:
  Splash:
    from: Splash/Panel
    SplashScreen:
      {splashWaitTime: 2, filler: Fill, runAnimator: Runner, runSpriteRect: RunnerPicture, initialRect: Start,
       targetRect: Finish}
    children: {Screen/Go: {from: Widgets/Button, Canvas: 50, Button: SplashScreen.LoadGame}}
)");
  // The wait ends 0.1 s short of splashWaitTime, so the scene must still be Splash; the level then
  // has 0.2 s to load.
  Do("open Splash\ntap LoadGame\nwait 1.9");
  EXPECT_EQ(Do("state")["scene"], "Splash");
  Do("until event GamePlay:Loaded 0.2");
}

}  // namespace
