/*
 * Checks the command language itself: what outlasts a quit, a kill or a restart, what the answers
 * contain and how errors are worded. Most tests send commands to a driver inside the test process
 * and compare its JSON answers, sometimes changing the engine's state directly between commands.
 * The last one runs the real program on a script file to see its output and exit code.
 */
#include "engine/base/clock.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "support/drive_fixture.h"
#include "support/process.h"

namespace {

using namespace engine;
using namespace testing;
using namespace std::chrono;

struct Driver : support::DriveTest {
  // Two objects in all: B counts although nothing is written under it.
  Driver() { driver.Content().Add("Scenes/Empty", "children: {A: {children: {B: }}}"); }
};

TEST_F(Driver, QuitSavesAndKillDoesNot) {
  // A # within quotes belongs to the value, while one outside starts a comment. Preferences are
  // set before the scene is opened because set-pref is refused while the app runs.
  Do("set-pref \"Player Name\" string \"Ann # 1\"  # A comment.\nset-pref volume float 0.1\nopen Empty");
  EXPECT_EQ(Do("pref \"Player Name\"")["value"], "Ann # 1");
  Preferences::Current().SetInt("kept", 1);
  Do("quit\nopen Empty");
  Preferences::Current().SetInt("lost", 1);
  Do("kill");
  EXPECT_EQ(Do("pref kept").dump(), R"({"ok":true,"value":1})");
  EXPECT_EQ(Do("pref lost").dump(), R"({"ok":true,"value":null})");
  // The float must print as 0.1, without the extra digits that widening it to a double would show.
  EXPECT_EQ(Do("pref volume").dump(), R"({"ok":true,"value":0.1})");
}

TEST_F(Driver, TheWorldLastsOverARestartAndOnlyItsClockMovesInTheBackground) {
  Do("clock 2027-12-31T23:59:00\nnetwork off\nopen Empty\nwait 10\nquit\nopen Empty\nfocus off\nwait 60");
  // 23:59:00 plus the waits of 10 and 60 s gives ten seconds past midnight in the new year, so the
  // clock kept going both over the restart and without focus.
  EXPECT_EQ(floor<seconds>(Clock::UtcNow()), sys_days(2028y / 1 / 1) + 10s);
  // The wait without focus lasted 60 s but added no frames to the one that the second open made.
  EXPECT_EQ(Clock::FrameCount(), 1);
  EXPECT_FALSE(Device::IsNetworkReachable());
  EXPECT_EQ(Do("state")["scene"], "Empty");
  EXPECT_EQ(Do("state")["objects"], 2);
}

TEST_F(Driver, NamesTheComponentsActionsAndDecisionsThatHaveNotRunYet) {
  Do("open Empty");
  const drive::Json answer = Do("components");
  const auto seen = answer["types"].get<std::vector<std::string>>();
  const auto unseen = answer["unseen"].get<std::vector<std::string>>();
  EXPECT_THAT(unseen, IsSupersetOf({"EnemyAI", "ChaseAction", "CatchDecision"}));
  EXPECT_THAT(unseen, Not(Contains("State"))) << "a state is neither";
  EXPECT_THAT(unseen, Not(Contains("Mask"))) << "an engine component is not the game's";
  // A type counts as either seen or unseen, so the two lists may not overlap.
  for (const std::string& type : seen) EXPECT_THAT(unseen, Not(Contains(type)));
}

TEST_F(Driver, AnswersABadCommandWithWhatIsWrong) {
  // The order matters: quit fails because nothing has been opened yet, whereas launch and the last
  // set-pref fail because the attempt to open Nowhere leaves the app running.
  const std::pair<const char*, const char*> cases[] = {{"dance", "unknown command"},
                                                       {"wait", "usage: wait SECONDS"},
                                                       {"wait soon", "not a number"},
                                                       {"wait -1", "negative"},
                                                       {"focus maybe", "usage"},
                                                       {"quit", "not running"},
                                                       {"pref \"key", "quote"},
                                                       {"set-pref a int 1.5", "not a number"},
                                                       {"clock 2027-02-30T00:00:00", "write the time"},
                                                       {"open Nowhere", "no content"},
                                                       {"launch", "already running"},
                                                       {"set-pref a int 1", "is running"}};
  for (const auto& [command, error] : cases) EXPECT_THAT(ErrorOf(command), HasSubstr(error)) << command;
}

TEST_F(Driver, AScriptStopsAtItsFirstFailure) {
  support::WriteFile(dataFolder / "script", "# Nothing yet.\npref a\nquit\npref b\n");
  support::Process drive({support::kDriveProgram, "--data-dir", dataFolder / "data", dataFolder / "script"});
  EXPECT_EQ(drive.Wait(), 1);
  // The comment line gives no answer, and the missing third answer shows that the script ended at
  // quit.
  EXPECT_EQ(drive.Output(), "{\"ok\":true,\"value\":null}\n{\"ok\":false,\"error\":\"the app is not running\"}\n");
}

}  // namespace
