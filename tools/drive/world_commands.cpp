#include "drive/commands.h"
#include "engine/scene/scene_manager.h"

namespace drive {
namespace {

using namespace engine;

void OpenScene(Driver& driver, const std::string& scene) {
  if (!driver.IsRunning()) driver.Launch();
  const SceneLoad load = SceneManager::Load(scene);
  driver.Until([&] { return load.IsDone(); }, 1, "the scene to load");
  if (!SceneManager::FindScene(scene)) Fail("the scene '{}' did not load: see the log", scene);
}

void Launch(Call& call) {
  call.driver.Launch();
  OpenScene(call.driver, app::App::kFirstScene);
}

const Commands commands{
    {"launch", Launch},
    {"open SCENE", [](Call& call) { OpenScene(call.driver, call.words[0]); }},
    {"quit", [](Call& call) { call.driver.Quit(); }},
    {"wait SECONDS", [](Call& call) { call.driver.Wait(call.Seconds(0)); }},
};

}  // namespace
}  // namespace drive
