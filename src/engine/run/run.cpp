/*
 * Sets up the engine's static services for one run, hands each frame to the scene manager and the
 * frame loop, and shuts the services down in order. Nearly all state lives in those services, not
 * in the object. The constructor therefore has to run before the first Frame, and `statics_`
 * clears up after the destructor's body.
 */
#include "engine/run/run.h"

#include "engine/base/math/random.h"
#include "engine/content/content.h"
#include "engine/content/library.h"
#include "engine/device/app_state.h"
#include "engine/device/input.h"
#include "engine/device/preferences.h"
#include "engine/device/screen.h"
#include "engine/device/settings.h"
#include "engine/net/http.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_manager.h"

namespace engine {

Run::Run(ContentLibrary& content, const Options& options) {
  Random::SeedRun(options.seed);
  Clock::SetCalendar(options.launchTime);
  Screen::SetWindowPixels(options.windowPixels);
  const bool hasOverrides = exists(options.settingsFile);
  Settings::Use(content.Exists("Settings") ? content.Get("Settings") : Node(),
                hasOverrides ? Node::Load(options.settingsFile) : Node());
  Content::Use(content);
  if (!options.dataFolder.empty()) Preferences::Current().Open(options.dataFolder);
  SceneManager::SceneLoaded.Add([](const std::string&, LoadMode) { Preferences::Current().RequestFlush(); });
}

// Quit handlers run while the scenes still exist, and the preferences close last, after the
// handlers and the dying components have had their turn.
Run::~Run() {
  AppState::Quitting.Raise();
  SceneManager::DestroyAll();
  Http::Settle(2);  // Requests are abandoned as their owners go, and end soon after.
  Preferences::Current().Close();
}

// As a member's destructor it also runs when Run's constructor throws, in which case ~Run does
// not.
Run::Statics::~Statics() { ForgetRun(); }

void Run::Frame(double realSeconds) {
  if (AppState::IsInBackground()) {
    Clock::PassInBackground(realSeconds);
  } else {
    SceneManager::PerformLoads();
    FrameLoop::RunFrame(realSeconds);
  }
  Preferences::Current().FlushIfDue(realSeconds);
}

void Run::SetInBackground(bool inBackground) {
  if (inBackground == AppState::IsInBackground()) return;
  AppState::SetInBackground(inBackground);
  if (inBackground) LoseFocus();
}

void Run::LoseFocus() {
  Input::ReleaseAll();
  Preferences::Current().Flush();
}

// The destructor still runs later, but its Raise then finds no handlers.
void Run::Abandon() {
  Preferences::Current().Abandon();
  AppState::Quitting.Clear();
}

}  // namespace engine
