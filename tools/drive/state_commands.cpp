/*
 * Reports what the app holds at the moment: its log, the scene with its characters, the component
 * types that have been in use, and what lies under a point. ShowState puts its answer together
 * from small helpers that walk the scene tree, and ShowComponents compares the type registry with
 * the types that the frame loop has seen. Values that do not exist are given as null, so that
 * their keys are still there.
 */
#include <algorithm>
#include <ranges>

#include "drive/commands.h"
#include "engine/base/lifetime/event_count.h"
#include "engine/content/types.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/survey.h"
#include "game/ai/enemy_ai.h"
#include "game/ai/fsm/base_state_machine.h"
#include "game/ai/fsm/state.h"
#include "game/ai/pets/pet_controller.h"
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

// Counts everything beneath the object at any depth, but not the object itself.
int CountBelow(const SceneObject& object) {
  int count = object.ChildCount();
  for (const auto& child : object.OwnedChildren()) count += CountBelow(*child);
  return count;
}

/// The scene that was loaded on its own, whichever of those on top of it is the active one.
std::string MainSceneName() {
  // The kept objects and scenes without a name are passed over, and the first that remains is
  // taken.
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

Json Pets() {
  Json pets = Json::array();
  for (const auto& pet : SceneManager::World().GetComponentsInChildren<game::PetController>()) {
    pets.push_back({{"position", ToJson(pet->Object().Position())}, {"following", pet->PlayerDetected()}});
  }
  return pets;
}

void ShowState(Call& call) {
  call.driver.App();
  call.answer["scene"] = MainSceneName();
  call.answer["timeScale"] = Clock::TimeScale();
  call.answer["adOpen"] = *game::AdsManager::isAdOpen;
  // The children of the world are the scenes themselves, so they are taken off again: two scenes
  // with five objects in all count 7 - 2 = 5.
  call.answer["objects"] = CountBelow(SceneManager::World()) - SceneManager::World().ChildCount();
  call.answer["handlers"] = RunEventHandlerCount();
  call.answer["enemies"] = Enemies();
  call.answer["pets"] = Pets();

  const Ref<game::LevelsManager> hub = game::LevelsManager::Existing();
  // There may be no level manager, or one without a current level. Both give null.
  call.answer["levelName"] = hub && hub->curLevel ? Json(hub->curLevel->Object().name) : Json();
  call.answer["child"] =
      hub ? Json{{"position", ToJson(hub->Player->Position())}, {"visible", hub->Player->IsActive()}} : Json();
  // Made an array first, so that without any active power-up the answer is an empty list and not
  // null.
  call.answer["powerUps"] = Json::array();
  for (const game::PowerUps kind : EnumValues<game::PowerUps>()) {
    if (hub && hub->CheckActivePowerUp(kind, true)) call.answer["powerUps"].push_back(EnumName(kind));
  }
}

// GCC and Clang give mangled type names, in which N opens a nested name and 4 is the length of
// "game": game::EnemyAI is N4game7EnemyAIE. Namespaces inside game match as well. With a compiler
// that names types otherwise this would find nothing.
bool IsTheGames(const TypeInfo& type) { return std::string_view(type.type->name()).starts_with("N4game"); }

/// A component, or an asset that a state machine runs: an action or a decision.
bool IsRunnable(const TypeInfo& type) {
  if (type.kind == TypeInfo::Kind::Component) return true;
  if (type.kind != TypeInfo::Kind::Asset || !type.create) return false;
  // The registry tells only that it is an asset, so one is made to ask for its class, and it is
  // gone again when the function returns.
  const std::unique_ptr<Tracked> made = type.create();
  return dynamic_cast<game::FSM::FSMAction*>(made.get()) || dynamic_cast<game::FSM::Decision*>(made.get());
}

void ShowComponents(Call& call) {
  call.driver.App();
  const std::vector<std::string> seen = FrameLoop::TypesEverEnabled();
  call.answer["types"] = seen;

  std::vector<std::string> unseen;
  for (const TypeInfo::Kind kind : {TypeInfo::Kind::Component, TypeInfo::Kind::Asset}) {
    for (const std::string_view name : Types::Names(kind)) {
      const TypeInfo& type = *Types::Find(name);
      // Types that cannot be created are left out, since they could never be seen. The cheap tests
      // come before IsRunnable, which may build an object. The binary search needs the seen names
      // to be in sorted order.
      if (type.create && IsTheGames(type) && IsRunnable(type) &&
          !std::ranges::binary_search(seen, TypeName(*type.type))) {
        unseen.emplace_back(name);
      }
    }
  }
  // The names were gathered kind by kind, and this merges components and assets into one
  // alphabetical list.
  std::ranges::sort(unseen);
  call.answer["unseen"] = unseen;
}

// Climbs from the object to the one without a parent and joins the names in reverse, as in
// "Canvas/Panel/Button". The views point into the objects' own names, so those must stay as they
// are until the path is joined.
std::string PathOf(const SceneObject& object) {
  std::vector<std::string_view> names{object.name};
  for (Ref<SceneObject> parent = object.Parent(); parent; parent = parent->Parent()) names.push_back(parent->name);
  std::string path;
  for (const std::string_view name : std::views::reverse(names)) {
    if (!path.empty()) path += '/';
    path += name;
  }
  return path;
}

/// What a touch at a point would meet: the topmost element that blocks it, and the control that it would press.
void ShowHit(Call& call) {
  call.driver.App();
  const Survey survey;
  const Vec2 point(call.Number(0), call.Number(1));
  // The two are looked up separately, because an element can block a touch without belonging to a
  // control. Either may be null in the answer.
  const ShownElement* blocker = survey.BlockerAt(point);
  call.answer["blocker"] = blocker ? Json(PathOf(blocker->element->Object())) : Json();
  const Ref<Control> control = survey.ControlAt(point);
  call.answer["control"] = control ? Json(PathOf(control->Object())) : Json();
}

const Commands commands{{"log", ShowLog}, {"state", ShowState}, {"components", ShowComponents}, {"hit X Y", ShowHit}};

}  // namespace
}  // namespace drive
