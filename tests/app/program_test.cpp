/*
 * Starts the built program as a separate process and judges it from outside, by its exit code, its
 * output and the files it leaves. Temporary folders and virtual displays are handed over through
 * environment variables, so a test decides where the program finds its settings, content and
 * saves. Programs that keep running are awaited by a file they create and then ended with SIGTERM.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "engine/device/preferences.h"
#include "support/process.h"

namespace support {
namespace {

using namespace testing;

struct Program : Test {
  TempFolder folder;

  static void ExpectExit(int code, const std::string& message, std::vector<std::string> arguments,
                         const Process::Environment& environment = {}) {
    // The program's own path goes first, as argument zero, so callers list only the options.
    arguments.insert(arguments.begin(), kGameProgram);
    Process game(arguments, environment);
    EXPECT_EQ(game.Wait(), code) << message;
    EXPECT_THAT(game.Output(), HasSubstr(message));
  }
};

TEST_F(Program, ExplainsItselfAndWhatItCannotWorkWith) {
  ExpectExit(0, "--data-dir", {"--help"});
  ExpectExit(0, "pipkin 0.", {"--version"});
  ExpectExit(109, "--fly", {"--fly"});
  ExpectExit(1, "is no size", {"--size", "0x5"});
  // Help, version and bad options were answered above without a display, so the arguments are
  // dealt with before one is looked for.
  ExpectExit(1, "no display", {});

  const VirtualDisplay display;
  WriteFile(folder / "file", "");
  WriteFile(folder / "config/pipkin/settings.yaml", "\nlgo: 1");
  WriteFile(folder / "content/Scenes/Intro.yaml", "\n\nyaw: left");
  ExpectExit(1, "cannot be written", {"--data-dir", folder / "file/data"}, {{"DISPLAY", display.Name()}});
  ExpectExit(1, "settings.yaml:2: unknown setting", {},
             {{"DISPLAY", display.Name()}, {"XDG_CONFIG_HOME", folder / "config"}});
  ExpectExit(1, "Intro.yaml:3: expected a number", {},
             {{"DISPLAY", display.Name()}, {"PIPKIN_EXTRA_CONTENT", folder / "content"}});
}

TEST_F(Program, HasItsDataFolderToItselfAndQuitsInOrderOnSigterm) {
  const VirtualDisplay display;
  const Process::Environment environment{{"DISPLAY", display.Name()}, {"XDG_DATA_HOME", folder.Path()}};
  const std::filesystem::path data = folder / "pipkin";
  create_directories(data);
  engine::WriteSaveFile(data / "save.db", {{"souvenir", 5}});

  Process first({kGameProgram}, environment);
  // The log shows that the first program has reached its data folder. Without this wait the second
  // could get there before it.
  ASSERT_TRUE(Eventually([&] { return exists(data / "pipkin.log"); })) << first.Output();
  ExpectExit(1, "already running", {}, environment);

  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait(), 0) << first.Output();
  EXPECT_THAT(engine::ReadSaveFile(data / "save.db"), Contains(Pair("souvenir", VariantWith<int>(5))));
}

TEST_F(Program, RunsFromWhereverItIsInstalled) {
  Process install({"cmake", "--install", BUILD_FOLDER, "--prefix", folder / "anywhere"});
  ASSERT_EQ(install.Wait(), 0) << install.Output();
  const std::string installed = folder / "anywhere/bin/pipkin";
  const VirtualDisplay display;
  const Process::Environment environment{{"DISPLAY", display.Name()}, {"XDG_DATA_HOME", folder.Path()}};

  Process game({installed}, environment);
  ASSERT_TRUE(Eventually([&] { return exists(folder / "pipkin/save.db"); })) << game.Output();
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << game.Output();

  // What it reads is its own copy, not the project's.
  WriteFile(folder / "anywhere/share/pipkin/content/Scenes/Intro.yaml", "\n\nyaw: left");
  // Uses the same data folder, so the first run must have ended by now, or this one would stop at
  // "already running" instead of at the broken scene.
  Process broken({installed}, environment);
  EXPECT_EQ(broken.Wait(), 1);
  EXPECT_THAT(broken.Output(), HasSubstr("anywhere/share/pipkin/content/Scenes/Intro.yaml:3"));
}

}  // namespace
}  // namespace support
