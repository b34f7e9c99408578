#include "drive/commands.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_manager.h"
#include "game/ai/enemy_ai.h"
#include "game/ai/fsm/base_state_machine.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"
#include "game/services/ads/ads_manager.h"

namespace drive {
namespace {

using namespace engine;

void ShowLog(Call& call) {
  call.answer["lines"] = call.driver.Logged().Lines();
  call.answer["errors"] = call.driver.Logged().Errors();
}

int CountBelow(const SceneObject& object) {
  int count = object.ChildCount();
  for (const auto& child : object.OwnedChildren()) count += CountBelow(*child);
  return count;
}

/// The scene that was loaded on its own, whichever of those on top of it is the active one.
std::string MainSceneName() {
  for (const auto& scene : SceneManager::World().Children()) {
    if (scene != &SceneManager::KeptObjects() && !scene->name.empty()) return scene->name;
  }
  return "";
}

Json ToJson(Vec3 point) { return {point.x, point.y, point.z}; }

Json Enemies() {
  Json enemies = Json::array();
  for (const auto& enemy : SceneManager::World().GetComponentsInChildren<game::EnemyAI>()) {
    enemies.push_back({{"character", EnumName(enemy->characterType)},
                       {"state", EnumName(enemy->GetComponent<game::FSM::BaseStateMachine>()->CurrentState()->state)},
                       {"position", ToJson(enemy->Object().Position())}});
  }
  return enemies;
}

void ShowState(Call& call) {
  call.driver.App();
  call.answer["scene"] = MainSceneName();
  call.answer["timeScale"] = Clock::TimeScale();
  call.answer["adOpen"] = *game::AdsManager::isAdOpen;
  call.answer["objects"] = CountBelow(SceneManager::World()) - SceneManager::World().ChildCount();
  call.answer["enemies"] = Enemies();

  const Ref<game::LevelsManager> hub = game::LevelsManager::Existing();
  call.answer["levelName"] = hub && hub->curLevel ? Json(hub->curLevel->Object().name) : Json();
  call.answer["child"] =
      hub ? Json{{"position", ToJson(hub->Player->Position())}, {"visible", hub->Player->IsActive()}} : Json();
  call.answer["powerUps"] = Json::array();
  for (const game::PowerUps kind : EnumValues<game::PowerUps>()) {
    if (hub && hub->CheckActivePowerUp(kind, true)) call.answer["powerUps"].push_back(EnumName(kind));
  }
}

void ShowComponents(Call& call) {
  call.driver.App();
  call.answer["types"] = FrameLoop::TypesEverEnabled();
}

const Commands commands{{"log", ShowLog}, {"state", ShowState}, {"components", ShowComponents}};

}  // namespace
}  // namespace drive
