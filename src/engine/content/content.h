#pragma once

#include "engine/base/text/node.h"
#include "engine/scene/component.h"

/// Content by name: "Levels/Kitchen" is content/Levels/Kitchen.yaml. Whatever is missing or wrong throws a DataError.
namespace engine {

class ContentLibrary;

/// Data that lives outside the scenes. It is loaded once a run and shared by all who name it.
class Asset : public Tracked {
 public:
  /// Its content name; empty for one that is written in place.
  const std::string& ContentName() const { return contentName_; }
  std::string DebugName() const override;

 private:
  friend class Content;

  std::string contentName_;
};

/// A tree of objects to make copies of, named or written in place. It may be unset.
class Template {
 public:
  Template() = default;
  Template(std::string contentName) : name_(std::move(contentName)) {}
  Template(const char* contentName) : name_(contentName) {}
  Template(std::string objectName, Node definition)
      : name_(std::move(objectName)), definition_(std::move(definition)) {}

  explicit operator bool() const { return !name_.empty(); }
  const std::string& Name() const { return name_; }

  /// A sleeping copy, outside every scene.
  std::unique_ptr<SceneObject> Build() const;

 private:
  std::string name_;
  Node definition_;
};

/// Makes and wakes a copy under `parent`, or in the active scene. It keeps the local place that it was written with.
Ref<SceneObject> Instantiate(const Template& source, Ref<Transform> parent = nullptr);

/// The same at a place in the world, where it stands before it wakes.
Ref<SceneObject> Instantiate(const Template& source, Vec3 position, Quat rotation = {},
                             Ref<Transform> parent = nullptr);

class Content {
 public:
  /// Begins a run with this library, which must outlive the run.
  static void Use(ContentLibrary& library);
  static ContentLibrary& Library();

  static bool Exists(const std::string& name);

  /// The name of the document that a scene is built from.
  static std::string SceneDocument(const std::string& scene);

  template <std::derived_from<Asset> T>
  static Ref<T> Load(const std::string& name) {
    return LoadAsset(Node::Scalar(name), typeid(T), &IsA<T>).template As<T>();
  }

  /// An independent copy, of the original's own class. That class or a base says `static constexpr bool kCopyable =
  /// true`.
  template <std::derived_from<Asset> T>
  static std::unique_ptr<T> Copy(const T& original) {
    return std::unique_ptr<T>(static_cast<T*>(CopyAsset(original).release()));
  }

  /// Loads all the content there is, without waking any of it, and tells each thing that is wrong once.
  static std::vector<DataError> Check();

  /// `node` names an asset or defines one in place, of the `wanted` type unless it says `asset: Other`.
  static Ref<Asset> LoadAsset(const Node& node, const std::type_info& wanted, bool (*fits)(const Tracked&));

  template <class T>
  static bool IsA(const Tracked& thing) {
    return dynamic_cast<const T*>(&thing) != nullptr;
  }

 private:
  static std::unique_ptr<Tracked> CopyAsset(const Asset& original);
};

}  // namespace engine
