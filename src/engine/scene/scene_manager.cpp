/*
 * Keeps every scene as a child of one world object, held per run, and loads and unloads scenes by
 * adopting and destroying those children. Requests only join a queue; PerformLoads takes them from
 * the front and hands each to LoadNow, which builds the scene, clears the old ones if asked, and
 * lets the adoption wake the new objects. The kept scene, once there is one, sits at index 0, and
 * unloading relies on that.
 */
#include "engine/scene/scene_manager.h"

#include <deque>
#include <utility>

#include "engine/base/lifetime/per_run.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

struct Scenes {
  SceneObject world{"World"};
  Ref<SceneObject> kept;
  Ref<SceneObject> active;
  SceneManager::Builder builder;
  SceneManager::Reader reader;
  std::deque<SceneLoad> loads;
};

PerRun<Scenes> scenes;

std::vector<Ref<SceneObject>> ActiveObjectsWhere(std::string SceneObject::*field, std::string_view value) {
  std::vector<Ref<SceneObject>> found;
  SceneManager::World().AnyInTree(Include::Active, [&](SceneObject& object) {
    // The walk skips only objects hidden by their own flag, so IsActive() also rules out dying
    // ones. Parent() is empty for the world and for scenes, which are therefore never found.
    if (object.*field == value && object.IsActive() && object.Parent()) found.emplace_back(object);
    return false;
  });
  return found;
}

Ref<SceneObject> FirstOf(const std::vector<Ref<SceneObject>>& objects) {
  return objects.empty() ? nullptr : objects[0];
}

}  // namespace

Wait SceneLoad::operator co_await() const {
  // The condition shares ownership of the state, so it can still be asked after the load has left
  // the queue.
  return Wait([state = state_] { return state->done; });
}

SceneLoad SceneManager::Load(std::string name, LoadMode mode) { return Queue(std::move(name), mode, 0); }

SceneLoad SceneManager::LoadAsync(std::string name, LoadMode mode) {
  ReadAhead(name);
  return Queue(std::move(name), mode, Clock::FrameCount() + 1);
}

SceneLoad SceneManager::Queue(std::string name, LoadMode mode, long notBeforeFrame) {
  SceneLoad load;
  load.state_->name = std::move(name);
  load.state_->mode = mode;
  load.state_->notBeforeFrame = notBeforeFrame;
  return scenes->loads.emplace_back(load);
}

void SceneManager::ReadAhead(const std::string& name) {
  if (!scenes->reader) return;
  try {
    scenes->reader(name);
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the load itself reports what is wrong
  }
}

Ref<SceneObject> SceneManager::FindScene(std::string_view name) {
  for (const auto& scene : World().OwnedChildren()) {
    if (scene->name == name) return scene.get();
  }
  return nullptr;
}

SceneObject& SceneManager::ActiveScene() {
  if (!scenes->active) scenes->active = World().AddChild("");
  return *scenes->active;
}

void SceneManager::SetActiveScene(SceneObject& scene) {
  // Compares the previous scene with the new one, so choosing the active scene again raises
  // nothing.
  if (std::exchange(scenes->active, scene.Scene()) != &scene.Scene()) ActiveSceneChanged.Raise();
}

SceneObject& SceneManager::KeptObjects() {
  if (!scenes->kept) {
    scenes->kept = World().AddChild("Kept");
    // UnloadScenes skips index 0 when this scene exists, so it must come before the loaded ones.
    scenes->kept->SetSiblingIndex(0);
  }
  return *scenes->kept;
}

SceneObject& SceneManager::World() {
  // The world has no parent to take its activity from, so it is set here. Without it no adopted
  // scene would wake.
  scenes->world.isWorld_ = scenes->world.active_ = true;
  return scenes->world;
}

void SceneManager::SetBuilder(Builder builder) { scenes->builder = std::move(builder); }

void SceneManager::SetReader(Reader reader) { scenes->reader = std::move(reader); }

void SceneManager::PerformLoads() {
  // A load that a waking scene asks for waits for the next frame, so two scenes cannot load each other for ever.
  const long beginning = Clock::FrameCount() + 1;
  for (std::size_t left = scenes->loads.size(); left > 0; --left) {
    const auto load = scenes->loads.front().state_;
    // The queue keeps its order: a load whose frame has not come also holds back those behind it.
    if (load->notBeforeFrame > beginning) return;
    scenes->loads.pop_front();
    Guarded(nullptr, [&] { LoadNow(load->name, load->mode); });
    // Set after a failure too, so that a routine awaiting the load does not wait for ever.
    load->done = true;
    load->completed.Raise();
  }
}

void SceneManager::LoadNow(const std::string& name, LoadMode mode) {
  // Built before anything is unloaded: if the builder throws, the loaded scenes are untouched.
  std::unique_ptr<SceneObject> scene = scenes->builder(name);
  const bool single = mode == LoadMode::Single;
  if (single) {
    UnloadScenes();
    // Set before the adoption, because components that wake in it may create objects, and those go
    // to the active scene.
    scenes->active = scene.get();
  }
  World().Adopt(std::move(scene));
  if (single) ActiveSceneChanged.Raise();
  SceneLoaded.Raise(name, mode);
}

void SceneManager::UnloadScenes() {
  // Counted afresh each time: what is created on the way out lands in a new, nameless scene, which must go too.
  while (World().ChildCount() > (scenes->kept ? 1 : 0)) {
    SceneObject& scene = *World().Child(scenes->kept ? 1 : 0);
    // Copied, because DestroyNow frees the scene and the event still needs its name.
    const std::string name = scene.name;
    scene.DestroyNow();
    if (!name.empty()) SceneUnloaded.Raise(name);
  }
  FrameLoop::RunDestruction();
}

// Takes the last child each time, so the kept scene at index 0 goes after the loaded ones, and
// scenes added meanwhile go too.
void SceneManager::DestroyAll() {
  while (World().ChildCount() > 0) World().Child(World().ChildCount() - 1)->DestroyNow();
  FrameLoop::RunDestruction();
}

Ref<SceneObject> FindObject(std::string_view name) { return FirstOf(ActiveObjectsWhere(&SceneObject::name, name)); }

Ref<SceneObject> FindObjectWithTag(std::string_view tag) { return FirstOf(FindObjectsWithTag(tag)); }

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag) {
  return ActiveObjectsWhere(&SceneObject::tag, tag);
}

}  // namespace engine
