/*
 * Starts the game from the command line and runs its loop until the window closes or the game asks
 * to quit. Main reads the arguments and hands them to Play, which opens the content, window and
 * app in that order and loads the first scene. Each turn of the loop then polls the window, sets
 * the clock, advances the run, draws and sleeps. Exceptions that reach main are printed and end
 * the program with code 1.
 */
#include <iostream>
#include <random>
#include <thread>
#include <utility>

#include <CLI/CLI.hpp>

#include "app/app.h"
#include "engine/audio/speakers.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/device/app_state.h"
#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "engine/device/window.h"
#include "engine/scene/scene_manager.h"

namespace {

using namespace engine;
using std::chrono::steady_clock;

struct Arguments {
  std::filesystem::path dataFolder = app::DefaultDataFolder();
  std::string size = "540x960";
  // Empty unless the option is given, which ParseQuality turns into no choice at all.
  std::string quality;
  std::uint64_t seed = std::random_device()();
};

/// Every frame, since the device's clock may be set, and goes on while a laptop sleeps.
void FollowDeviceClock() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset is in seconds east of UTC and includes summer time: two hours ahead is 7200.
  Clock::SetCalendar(std::chrono::floor<std::chrono::milliseconds>(now), std::chrono::seconds(local.tm_gmtoff));
}

void Play(const Arguments& arguments) {
  ContentLibrary content(app::ContentFolders());
  // While the window opens, which is mostly the rasteriser's driver loading, the first scene's documents are read, and
  // then what the levels' files hold, which the campaign asks of each at the start.
  std::jthread reading([&content] {
    content.ReadAhead(Content::SceneDocument(app::App::kFirstScene));
    content.LearnWhatFilesHold("Levels/*");
  });
  Window window({.title = "Pipkin", .size = app::ParseSize(arguments.size)});
  // The thread works on the content by reference, so the app may use it only from here on. Should
  // opening the window throw, the thread's destructor joins it before the content is destroyed.
  reading.join();
  app::App app(content, {.seed = arguments.seed,
                         .windowPixels = window.Pixels(),
                         .dataFolder = arguments.dataFolder,
                         .settingsFile = app::UserSettingsFile()});
  if (Settings::Get("log.toFile").Bool()) Log::ToFile(arguments.dataFolder / "pipkin.log");
  Graphics::SetQuality(app::ParseQuality(arguments.quality));
  Device::UseRealMachine();
  Speakers::Open(app::BakedFolder());
  // Before the first scene loads, so that whatever asks for the date while starting gets the
  // device's.
  FollowDeviceClock();
  SceneManager::LoadNow(app::App::kFirstScene);

  for (auto last = steady_clock::now(); !AppState::IsQuitRequested();) {
    const Window::Status status = window.Poll();
    if (status.closed) return;
    if (status.lostFocus) app.Run().LoseFocus();
    FollowDeviceClock();
    // Told each time round, so that restoring the window also ends the background state.
    app.Run().SetInBackground(status.minimised);

    const auto now = steady_clock::now();
    // The time since the previous frame began. The exchange stores this frame's start for the next
    // one, and as `last` is first set after loading, the load does not count as a long frame.
    app.Run().Frame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    // A minimised game still advances, but draws nothing.
    if (!status.minimised) {
      Graphics::DrawFrame();
      window.Present();
    }
    // Measured from the frame's start, so the work done is part of the wait. At a target of 60 the
    // frame lasts at least 16,333 microseconds, 2% less than a sixtieth of a second; a slower
    // frame does not sleep.
    std::this_thread::sleep_until(now + std::chrono::microseconds(980'000 / *AppState::targetFrameRate));
  }
}

}  // namespace

int main(int argc, char** argv) try {
  app::KeepHeapLean();
  Arguments arguments;
  CLI::App options("Pipkin: sneak past the grown-ups and pull pranks.", "pipkin");
  options.set_version_flag("--version", "pipkin " PIPKIN_VERSION);
  options.add_option("--data-dir", arguments.dataFolder, "Where the game keeps its files")->capture_default_str();
  options.add_option("--size", arguments.size, "The window's size in pixels")->capture_default_str();
  options.add_option("--seed", arguments.seed, "Makes chance repeatable");
  options.add_option("--quality", arguments.quality, "By default fast without a graphics card, else full")
      ->check(CLI::IsMember({"fast", "full"}));
  // This macro returns from main for --help, --version and arguments that do not parse, so no
  // window opens then.
  CLI11_PARSE(options, argc, argv);

  Log::ToConsole();
  Play(arguments);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "pipkin: " << error.what() << '\n';
  return 1;
}
