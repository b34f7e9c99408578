#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace engine {

class Component;

/// Whether a search also looks at objects that are hidden.
enum class Include { Active, Hidden };

/// What stays as it is when an object gets a new parent.
enum class Keep { WorldPlace, LocalPlace };

/// A named node of a scene's tree. It owns its children and its components.
class SceneObject final : public Transform {
 public:
  /// An object outside every scene. It and all that is added to it sleep until a scene's object adopts it.
  explicit SceneObject(std::string name);
  SceneObject(const SceneObject&) = delete;
  ~SceneObject() override;

  /// A new, empty object in the active scene.
  static Ref<SceneObject> Create(std::string name);

  std::string name;
  std::string tag;
  Layer layer;

  /// "GamePlay/Canvas/PauseButton".
  std::string DebugName() const override;

  /// Whether it is shown itself, and whether all its parents are too.
  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActive() const { return active_; }
  void SetActive(bool active);

  /// Takes effect at the end of the frame. An object that is destroyed while it wakes gets no further calls.
  void Destroy();
  void DestroyAfter(float seconds);

  /// A scene is itself an object, the only kind that has no parent.
  Ref<SceneObject> Parent() const;
  SceneObject& Scene();

  /// An empty parent stands for its own scene.
  void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPlace);
  void KeepAcrossLoads();

  /// Also true of itself.
  bool IsUnder(const Transform& ancestor) const;

  SceneObject& AddChild(std::string childName);
  Ref<SceneObject> Adopt(std::unique_ptr<SceneObject> child);

  int ChildCount() const { return static_cast<int>(children_.size()); }
  Ref<SceneObject> Child(int index) const;

  /// Not for a loop that adds, removes or reorders children: use Children() there.
  const std::vector<std::unique_ptr<SceneObject>>& OwnedChildren() const { return children_; }
  std::vector<Ref<SceneObject>> Children() const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  /// The nearest descendant of that name, hidden or not. In "Arm/Hand" each name is looked for below the last.
  Ref<SceneObject> Find(std::string_view path) const;

  /// Visits this and its descendants in tree order, until `visit` answers true. The tree must not change meanwhile.
  bool AnyInTree(Include include, const std::function<bool(SceneObject&)>& visit);

  /// On an active object the component is created and enabled before this returns.
  template <class T>
  Ref<T> AddComponent() {
    auto component = std::make_unique<T>();
    const Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }
  void Attach(std::unique_ptr<Component> component);

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// T is a component class or an interface. Searches of the tree begin with this object.
  template <class T>
  Ref<T> GetComponent() const {
    return First<T>(Reach::Self, Include::Hidden);
  }
  template <class T>
  Ref<T> GetComponentInChildren(Include include = Include::Active) const {
    return First<T>(Reach::Children, include);
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return First<T>(Reach::Parents, Include::Hidden);
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return All<T>(Reach::Self, Include::Hidden);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::Active) const {
    return All<T>(Reach::Children, include);
  }

  enum class Reach { Self, Children, Parents };

  /// The first component within reach that passes the test.
  Ref<Component> FindComponent(Reach reach, Include include, const std::function<bool(Component&)>& test) const;

 private:
  friend class Transform;
  friend class Component;
  friend class SceneManager;

  /// A class that nothing derives from is told by its type alone, which is far cheaper than a cast. `component` is a
  /// Component, which is not yet complete here.
  template <class T>
  static T* As(auto& component) {
    if constexpr (std::is_final_v<T>) {
      return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
    } else {
      return dynamic_cast<T*>(&component);
    }
  }

  template <class T>
  Ref<T> First(Reach reach, Include include) const {
    Ref<T> found;
    FindComponent(reach, include, [&](auto& component) {
      found = {As<T>(component), component.Life()};
      return static_cast<bool>(found);
    });
    return found;
  }

  template <class T>
  std::vector<Ref<T>> All(Reach reach, Include include) const {
    std::vector<Ref<T>> found;
    FindComponent(reach, include, [&](auto& component) {
      if (T* match = As<T>(component)) found.emplace_back(match, component.Life());
      return false;
    });
    return found;
  }

  std::unique_ptr<SceneObject> Detach();
  void RefreshActivity();
  void MarkActivity(std::vector<Ref<SceneObject>>& changed);
  void SyncComponents();
  void DestroyNow();

  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool active_ = false;
  bool isWorld_ = false;
  bool waking_ = false;
  bool dying_ = false;  ///< Never active again.
};

}  // namespace engine
