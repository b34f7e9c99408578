/*
 * Builds scene objects from a definition in two passes. MakeTree makes the whole tree with its
 * components and notes their fields, and Build then reads those fields, so that one may refer to
 * an object written further down. While fields are read, ReadObject and ReadComponent look up the
 * objects and components that they name, or build a new child from a map given in place.
 */
#include "engine/content/object_builder.h"

#include <algorithm>

#include "engine/base/text/text.h"
#include "engine/content/values.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

/// A component that is made, and waits for its fields until every object that they may name is made too.
struct Unread {
  // Borrowed: the object owns the component, and the other two must outlive the list as well.
  Component* component;
  const TypeInfo* type;
  const Node* fields;
};

template <class T>
T ValueOf(const Node& node) {
  T value{};
  ReadValue(value, node, {});
  return value;
}

void ReadTag(SceneObject& object, const Node& node) {
  const std::vector<std::string>& tags = LayersAndTags::Current().tags;
  object.tag = node.Text();
  if (!std::ranges::count(tags, object.tag)) {
    node.Fail("unknown tag '{}'{}", object.tag, Suggestion(object.tag, {tags.begin(), tags.end()}));
  }
}

void MakeComponent(SceneObject& object, const Node::Entry& entry, std::vector<Unread>& unread) {
  const std::string_view key = entry.key;
  // "Collider#left" is a Collider with the label "left", which lets one object have several
  // components of a type under different keys.
  const std::size_t hash = key.find('#');
  const TypeInfo& type = Types::Get(key.substr(0, hash), TypeInfo::Kind::Component, entry.where);
  if (!type.create) entry.Fail(fmt::format("{} is abstract", type.name));

  std::unique_ptr<Component> component(static_cast<Component*>(type.create().release()));
  if (hash != std::string_view::npos) component->label = key.substr(hash + 1);
  // Set before the component is attached. Build passes "enabled" to Read, as that key is dealt
  // with here.
  if (const Node* enabled = entry.value.Find("enabled")) component->SetEnabled(enabled->Bool());
  // The raw pointer is taken before Attach moves the ownership away.
  unread.push_back({component.get(), &type, &entry.value});
  object.Attach(std::move(component));
}

void MakeTree(SceneObject& object, const Node& definition, std::vector<Unread>& unread) {
  for (const Node::Entry& entry : definition.Entries()) {
    const std::string_view key = entry.key;
    const Node& value = entry.value;
    if (key == "at") {
      object.SetLocalPosition(ValueOf<Vec3>(value));
    } else if (key == "yaw") {
      // Yaw multiplies from the left and `rotate` from the right, so both orders of the two keys
      // give yaw * rotate: the object is tilted first and then turned about its parent's axis.
      object.SetLocalRotation(FromYaw(value.Float()) * object.LocalRotation());
    } else if (key == "rotate") {
      object.SetLocalRotation(object.LocalRotation() * ValueOf<Quat>(value));
    } else if (key == "scale") {
      object.SetLocalScale(ValueOf<Vec3>(value));
    } else if (key == "active") {
      object.SetActive(value.Bool());
    } else if (key == "layer") {
      object.layer = ValueOf<Layer>(value);
    } else if (key == "tag") {
      ReadTag(object, value);
    } else if (key == "children") {
      // The whole tree shares one list, so no field is read before the last child exists.
      for (const Node::Entry& child : value.Entries()) MakeTree(object.AddChild(child.key), child.value, unread);
    } else {
      // Any other key must be the name of a component type, so a misspelt key fails in Types::Get.
      MakeComponent(object, entry, unread);
    }
  }
}

void Build(SceneObject& object, const Node& definition) {
  // Each call has a list of its own. Reading a field may build another object through ReadObject,
  // which then leaves the list being walked here alone.
  std::vector<Unread> unread;
  MakeTree(object, definition, unread);
  for (const auto& [component, type, fields] : unread) {
    type->Read(type->cast(*component), *fields, {&component->Object()}, "enabled");
  }
}

/// Nearest first: below `owner`, then below each of its parents in turn.
Ref<SceneObject> FindNear(SceneObject& owner, std::string_view path) {
  if (path == ".") return owner;
  if (path == "..") return owner.Parent();
  // Only moves the start of the search: "../Cup" looks below the parent first, and then still goes
  // on outwards.
  if (path.starts_with("../")) return owner.Parent() ? FindNear(*owner.Parent(), path.substr(3)) : nullptr;
  // For a Hand within a Player, "Camera" is looked for below Hand, then below Player, and so on up
  // to the root.
  for (Ref<SceneObject> scope = owner; scope; scope = scope->Parent()) {
    if (const Ref<SceneObject> found = scope->Find(path)) return found;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<SceneObject> BuildObject(std::string name, const Node& definition) {
  if (definition.Find("asset")) definition.Fail("'{}' is an asset, not an object", name);
  auto object = std::make_unique<SceneObject>(std::move(name));
  Build(*object, definition);
  return object;
}

SceneObject& ReadObject(const Node& node, ReadContext context) {
  if (!context.owner) node.Fail("an asset cannot refer to a scene object");
  if (node.IsMap()) {
    // The new child is named after the field that holds it and belongs to the owner's tree.
    SceneObject& object = context.owner->AddChild(std::string(context.field));
    Build(object, node);
    return object;
  }
  // "Door#left" names the object "Door"; the label is left for ReadComponent.
  const std::string_view path = std::string_view(node.Text()).substr(0, node.Text().find('#'));
  const Ref<SceneObject> found = path == "/" ? context.owner->Scene() : FindNear(*context.owner, path);
  if (!found) node.Fail("there is no object '{}' here", path);
  return *found;
}

Component& ReadComponent(const Node& node, ReadContext context, const std::type_info& wanted,
                         const std::function<bool(Component&)>& fits) {
  SceneObject& object = ReadObject(node, context);
  const std::size_t hash = node.IsScalar() ? node.Text().find('#') : std::string::npos;
  const std::string label = hash == std::string::npos ? "" : node.Text().substr(hash + 1);
  for (const auto& component : object.Components()) {
    // Without a label the first component that fits is taken, in the order in which the object
    // lists them.
    if (fits(*component) && (label.empty() || component->label == label)) return *component;
  }
  node.Fail("'{}' has no {}{}", object.name, TypeName(wanted), label.empty() ? "" : "#" + label);
}

}  // namespace engine
