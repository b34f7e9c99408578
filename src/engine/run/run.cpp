#include "engine/run/run.h"

#include "engine/base/random.h"
#include "engine/content/content.h"
#include "engine/device/app_state.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_manager.h"

namespace engine {

Run::Run(ContentLibrary& content, const Options& options) {
  Random::SeedRun(options.seed);
  Clock::SetCalendar(options.launchTime);
  Screen::SetWindowPixels(options.windowPixels);
  Content::Use(content);
}

Run::~Run() {
  AppState::Quitting.Raise();
  SceneManager::DestroyAll();
}

Run::Statics::~Statics() { ForgetRun(); }

void Run::Frame(double realSeconds) {
  if (AppState::IsInBackground()) return Clock::PassInBackground(realSeconds);
  SceneManager::PerformLoads();
  FrameLoop::RunFrame(realSeconds);
}

void Run::SetInBackground(bool inBackground) {
  if (inBackground) Input::ReleaseAll();
  AppState::SetInBackground(inBackground);
}

}  // namespace engine
