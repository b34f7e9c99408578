/*
 * Turns named documents into assets and object trees for the current run. Content::Use comes
 * first, as the other calls find the library through it. LoadAsset creates and reads an asset only
 * if its definition is not in the run's cache, so all who name it share one object. Templates are
 * built asleep from the same library, and Instantiate places them before Wake hands them to a
 * parent or the active scene.
 */
#include "engine/content/content.h"

#include <set>

#include "engine/base/lifetime/per_run.h"
#include "engine/content/library.h"
#include "engine/content/object_builder.h"
#include "engine/content/schema.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

/// The content "Layers": the names that objects may use.
struct LayerList : Asset, LayersAndTags {
  static void Describe(Schema<LayerList>& schema) {
    schema.Fields<&LayerList::layers, &LayerList::tags>();
    schema.AfterRead<&LayerList::Check>();
  }

  void Check(const Node& node) const {
    if (layers.empty() || layers.size() > kMaxLayers) node.Fail("there must be 1 to {} layers", kMaxLayers);
  }
};

const Registered<LayerList> registered;

struct LoadedAsset {
  Node definition;  ///< Held so that its identity stays its own.
  std::unique_ptr<Tracked> asset;
};

PerRun<ContentLibrary*> library;
PerRun<int> copiesMade;
// Keyed by the identity of the definition and not by name, so that assets written in place, which
// have no name, are found again too.
PerRun<std::unordered_map<const void*, LoadedAsset>> assets;

Ref<SceneObject> Wake(std::unique_ptr<SceneObject> object, Ref<Transform> parent) {
  return (parent ? parent->Object() : SceneManager::ActiveScene()).Adopt(std::move(object));
}

}  // namespace

std::string Asset::DebugName() const { return contentName_.empty() ? Tracked::DebugName() : contentName_; }

std::unique_ptr<SceneObject> Template::Build() const {
  if (name_.empty()) throw std::invalid_argument("used a template that is not set");
  // "Levels/Kitchen" makes an object called "Kitchen". Without a slash, npos + 1 wraps to 0 and
  // the whole name is kept.
  return BuildObject(name_.substr(name_.rfind('/') + 1),
                     definition_.IsMap() ? definition_ : Content::Library().Get(name_));
}

Ref<SceneObject> Instantiate(const Template& source, Ref<Transform> parent) { return Wake(source.Build(), parent); }

Ref<SceneObject> Instantiate(const Template& source, Vec3 position, Quat rotation, Ref<Transform> parent) {
  std::unique_ptr<SceneObject> object = source.Build();
  const Transform& above = parent ? *parent : SceneManager::ActiveScene();
  // The pose is local, so the world pose is taken into the space of the parent. The conjugate
  // undoes the parent's rotation: under a parent turned by 90 degrees, a wanted 120 about the same
  // axis becomes 30.
  object->SetPose(above.InverseTransformPoint(position), glm::conjugate(above.Rotation()) * rotation);
  return Wake(std::move(object), parent);
}

void Content::Use(ContentLibrary& used) {
  *library = &used;
  // Comes before any object is built, because tags are checked against the current list. Without
  // such a document the current list stays as it is.
  if (Exists("Layers")) LayersAndTags::Current() = *Load<LayerList>("Layers");
  SceneManager::SetBuilder([](const std::string& name) { return Template(SceneDocument(name)).Build(); });
  // Getting the document is enough: the library keeps it expanded for the builder, which asks for
  // the same name.
  SceneManager::SetReader([](const std::string& name) { Library().Get(SceneDocument(name)); });
}

std::string Content::SceneDocument(const std::string& scene) { return "Scenes/" + scene; }

ContentLibrary& Content::Library() {
  if (!*library) throw std::logic_error("content was asked for outside a run");
  return **library;
}

bool Content::Exists(const std::string& name) { return Library().Exists(name); }

Ref<Asset> Content::LoadAsset(const Node& node, const std::type_info& wanted, bool (*fits)(const Tracked&)) {
  const std::string name = node.IsScalar() ? node.Text() : "";
  const Node definition = node.IsScalar() ? Library().Get(name, node.Where()) : node;
  const auto failAsMisfit = [&] { node.Fail("'{}' is no {}", name.empty() ? "this" : name, TypeName(wanted)); };

  if (const auto known = assets->find(definition.Identity()); known != assets->end()) {
    // The cache holds assets of every type, so a hit is still checked against what this caller
    // wants.
    if (!fits(*known->second.asset)) failAsMisfit();
    return static_cast<Asset*>(known->second.asset.get());
  }

  // `asset` decides the type. Without it, a definition in place takes the wanted type, while a
  // named document has no type and fails as a misfit.
  const Node* typeName = definition.Find("asset");
  const TypeInfo* type = typeName       ? &Types::Get(typeName->Text(), TypeInfo::Kind::Asset, typeName->Where())
                         : name.empty() ? Types::Find(wanted)
                                        : nullptr;
  std::unique_ptr<Tracked> created = type && type->create ? type->create() : nullptr;
  if (!created || !fits(*created)) failAsMisfit();

  // Known before it is read, so that assets may refer to each other in a circle.
  Asset& asset = static_cast<Asset&>(*created);
  asset.contentName_ = name;
  (*assets)[definition.Identity()] = {definition, std::move(created)};
  try {
    type->Read(type->cast(asset), definition, {}, "asset");
  } catch (...) {
    // A half-read asset must not stay in the cache, or the next load would get it as if it were
    // complete.
    assets->erase(definition.Identity());
    throw;
  }
  return asset;
}

std::unique_ptr<Tracked> Content::CopyAsset(const Asset& original) {
  // Goes by the dynamic type, so a copy made through a reference to a base is still of the full
  // class.
  const TypeInfo* type = Types::Find(typeid(original));
  if (!type || !type->copy) throw std::logic_error(fmt::format("{} cannot be copied", original.DebugName()));
  std::unique_ptr<Tracked> copy = type->copy(original);
  // One counter serves all copies in the run: copying "Sword" and then "Shield" gives "Sword1" and
  // "Shield2". The copy stays out of the cache and belongs to the caller.
  static_cast<Asset&>(*copy).contentName_ = original.DebugName() + std::to_string(++*copiesMade);
  return copy;
}

std::vector<DataError> Content::Check() {
  std::vector<DataError> problems;
  std::set<std::string> told;
  for (const std::string& name : Library().Names()) {
    try {
      if (Library().IsPartial(name)) continue;
      if (Library().Get(name).Find("asset")) {
        Load<Asset>(name);
      } else {
        Template(name).Build();
      }
    } catch (const DataError& problem) {
      // A mistake in shared content turns up again in each document that uses it, with the same
      // message, and is kept only once.
      if (told.insert(problem.what()).second) problems.push_back(problem);
    } catch (const std::exception& problem) {
      // Other exceptions carry no location, so the document being tried is blamed.
      problems.emplace_back(Library().Get(name).Where(), problem.what());
    }
  }
  return problems;
}

}  // namespace engine
