#pragma once

#include "engine/base/lifetime/event.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

enum class LoadMode {
  Single,    ///< Destroys every loaded scene first, and becomes the active one.
  Additive,  ///< Joins the loaded scenes.
};

/// A load that has been asked for. A routine may await it.
class SceneLoad {
 public:
  /// Also true of a load that failed, which is logged and leaves the loaded scenes as they were.
  bool IsDone() const { return state_->done; }
  Event<>& Completed() const { return state_->completed; }

  Wait operator co_await() const;

 private:
  friend class SceneManager;

  struct State {
    std::string name;
    LoadMode mode;
    long notBeforeFrame;
    bool done = false;
    Event<> completed;
  };

  SceneLoad() = default;

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// The loaded scenes. Each is a scene object, named after the scene, whose children are the scene's objects.
class SceneManager {
 public:
  /// Builds the sleeping objects of a scene, or throws.
  using Builder = std::function<std::unique_ptr<SceneObject>(const std::string& name)>;
  /// Reads what a scene is made of, so that building it later is quicker; may throw.
  using Reader = std::function<void(const std::string& name)>;

  /// After a scene's objects have woken, and before they start.
  static inline RunEvent<std::string, LoadMode> SceneLoaded;
  static inline RunEvent<std::string> SceneUnloaded;
  static inline RunEvent<> ActiveSceneChanged;

  /// Scenes load between frames, in the order asked for: this one before the next frame.
  static SceneLoad Load(std::string name, LoadMode mode = LoadMode::Single);

  /// The same, but one more frame runs first, so that a loading screen is on show during the load. The scene is read
  /// now, so that the frame that builds it does less; a scene that cannot be read fails at its load.
  static SceneLoad LoadAsync(std::string name, LoadMode mode = LoadMode::Single);

  /// Reads what a scene is made of ahead of its load, in a frame that has time to spare; what is wrong shows at its
  /// load.
  static void ReadAhead(const std::string& name);

  static Ref<SceneObject> FindScene(std::string_view name);

  /// Where new objects go. While no scene is loaded, that is a nameless one.
  static SceneObject& ActiveScene();
  static void SetActiveScene(SceneObject& scene);

  /// The scene of the objects that are kept across loads.
  static SceneObject& KeptObjects();

  /// Above every scene: the place to search all of them from.
  static SceneObject& World();

  // For the run.
  static void SetBuilder(Builder builder);
  static void SetReader(Reader reader);
  static void LoadNow(const std::string& name, LoadMode mode = LoadMode::Single);  ///< Between frames only; throws.
  static void PerformLoads();
  static void DestroyAll();

 private:
  static SceneLoad Queue(std::string name, LoadMode mode, long notBeforeFrame);
  static void UnloadScenes();
};

/// Searches of all scenes, in tree order.
template <class T>
Ref<T> FindComponent(Include include = Include::Active) {
  return SceneManager::World().GetComponentInChildren<T>(include);
}

template <class T>
std::vector<Ref<T>> FindComponents(Include include = Include::Active) {
  return SceneManager::World().GetComponentsInChildren<T>(include);
}

/// Among the active objects.
Ref<SceneObject> FindObject(std::string_view name);
Ref<SceneObject> FindObjectWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);

}  // namespace engine
