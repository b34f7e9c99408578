/*
 * Turns text such as `Menu.Choose(3)` into bound calls and runs them on scene objects. ReadAll
 * parses content through ReadOne, which settles class, operation and written argument at load,
 * while Append stores what code binds. Both kinds share `operations_`, told apart by `type`: null
 * for a call from code, which holds its own receiver, and set for one from content, whose receiver
 * is fixed by `on` or searched for at each call.
 */
#include "engine/content/operations.h"

#include "engine/base/text/text.h"
#include "engine/content/schema.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

// FindReceiver recognises this type by its address, so there has to be a single instance.
const TypeInfo& ObjectType() {
  static const TypeInfo type = [] {
    TypeInfo info{"Object"};
    info.cast = [](Tracked& thing) -> void* { return dynamic_cast<SceneObject*>(&thing); };
    Schema<SceneObject>(info).Operations<&SceneObject::SetActive, &SceneObject::Destroy>();
    return info;
  }();
  return type;
}

// The class part ends at the first colon or angle bracket, so `Menu::Close` becomes `Menu.Close`,
// as content would write it.
std::string Dotted(std::string_view qualifiedName) {
  const std::string_view method = Unqualified(qualifiedName);
  return method.empty() ? "" : fmt::format("{}.{}", qualifiedName.substr(0, qualifiedName.find_first_of(":<")), method);
}

Tracked& FindReceiver(SceneObject& caller, const TypeInfo& type) {
  using Reach = SceneObject::Reach;
  if (&type == &ObjectType()) return caller;
  const auto fits = [&](Component& component) { return type.cast(component) != nullptr; };
  // Near the caller a hidden component counts at once, but across the scenes an active one is
  // preferred. A hidden one on a parent thus beats an active one elsewhere.
  Ref<Component> found = caller.FindComponent(Reach::Parents, Include::Hidden, fits);
  if (!found) found = caller.FindComponent(Reach::Children, Include::Hidden, fits);
  if (!found) found = SceneManager::World().FindComponent(Reach::Children, Include::Active, fits);
  if (!found) found = SceneManager::World().FindComponent(Reach::Children, Include::Hidden, fits);
  if (!found) throw std::runtime_error(fmt::format("there is no {} to call", type.name));
  return *found;
}

const OperationInfo& OperationOf(const TypeInfo& type, std::string_view name, const Node& blamed) {
  if (const OperationInfo* operation = type.FindOperation(name)) return *operation;
  std::vector<std::string_view> known;
  known.reserve(type.operations.size());
  for (const OperationInfo& operation : type.operations) known.push_back(operation.name);
  blamed.Fail("{} has no operation '{}'{}", type.name, name, Suggestion(name, known));
}

}  // namespace

void OperationList::Add(const Tracked* owner, std::function<void()> call) {
  Append({}, owner, [call = std::move(call)](void*, const Argument&) { call(); });
}

// The null `type` makes Invoke pass a null `self`, so `call` must itself hold what it acts on.
void OperationList::Append(std::string_view qualifiedName, const Tracked* receiver, OperationInfo::Call call) {
  operations_.push_back({Dotted(qualifiedName), nullptr, const_cast<Tracked*>(receiver), std::move(call)});
}

void OperationList::RemoveNamed(std::string_view qualifiedName, const Tracked* receiver) {
  std::erase_if(operations_, [&, name = Dotted(qualifiedName)](const Operation& operation) {
    // `type` is tested first because a call from content without `on` has no `receiver` to
    // dereference.
    return !operation.type && operation.name == name && *operation.receiver == receiver;
  });
}

void OperationList::RemoveAdded() {
  std::erase_if(operations_, [](const Operation& operation) { return !operation.type; });
}

std::vector<std::string> OperationList::Names() const {
  std::vector<std::string> names;
  for (const Operation& operation : operations_) {
    if (!operation.name.empty()) names.push_back(operation.name);
  }
  return names;
}

void OperationList::Invoke(SceneObject& caller, const Argument& supplied) const {
  // Runs over a copy, since a call may add to or clear this very list. What is added meanwhile
  // waits for the next Invoke.
  for (const Operation& operation : std::vector(operations_)) {
    // A receiver that was set but has since gone means skipping the call, not searching for
    // another.
    if (operation.receiver && !*operation.receiver) continue;
    Guarded(caller, [&] {
      // The search sits inside the caller's guard because it throws when nothing fits; the call
      // itself is guarded under the receiver.
      Tracked& receiver = operation.receiver ? **operation.receiver : FindReceiver(caller, *operation.type);
      Guarded(receiver, [&] { operation.call(operation.type ? operation.type->cast(receiver) : nullptr, supplied); });
    });
  }
}

void OperationList::ReadAll(const Node& node, ReadContext context, bool argumentIsSupplied) {
  // This drops calls bound in code as well, so code has to add its own after the read.
  operations_.clear();
  for (const Node& item : node.IsScalar() || node.IsMap() ? std::span(&node, 1) : node.Items()) {
    operations_.push_back(ReadOne(item, context, argumentIsSupplied));
  }
}

OperationList::Operation OperationList::ReadOne(const Node& node, ReadContext context, bool argumentIsSupplied) {
  if (node.IsMap() && node.Entries().size() != 2) node.Fail("expected {{call: Class.Operation, on: Object}}");
  const Node& written = node.IsMap() ? node.At("call") : node;
  const std::string_view text = written.Text();
  const std::size_t bracket = text.find('(');
  const std::string_view name = text.substr(0, bracket);
  // The last dot counts, as a registered class name may hold one: `Flying.GameManager.Start`
  // splits into `Flying.GameManager` and `Start`. The argument is already cut off, so the dot in
  // `(0.5)` does no harm.
  const std::size_t dot = name.rfind('.');
  const bool hasArgument = bracket != std::string_view::npos;
  if (dot == std::string_view::npos || (hasArgument && !text.ends_with(')'))) {
    written.Fail("expected Class.Operation or Class.Operation(argument), found '{}'", text);
  }

  const std::string_view className = name.substr(0, dot);
  const bool onObject = className == ObjectType().name;
  const TypeInfo& type = onObject ? ObjectType() : Types::Get(className, TypeInfo::Kind::Component, written.Where());
  const OperationInfo& info = OperationOf(type, name.substr(dot + 1), written);
  if (hasArgument && !info.takesArgument) written.Fail("{} takes no argument", name);
  if (!hasArgument && info.takesArgument && !argumentIsSupplied) written.Fail("{} needs an argument", name);

  // For `Menu.Choose(3)` the bracket is at 11 and the size is 14, which leaves 14 - 11 - 2 = 1
  // character, the `3`.
  const std::string_view inBrackets = hasArgument ? text.substr(bracket + 1, text.size() - bracket - 2) : "";
  const Node argument = Node::Scalar(std::string(inBrackets), written.Where());
  // Binding reads the written argument now, so a malformed one fails at load and not when the call
  // is made.
  Operation operation{std::string(name), &type, std::nullopt, info.bind(hasArgument ? &argument : nullptr, context)};
  if (node.IsMap() && onObject) {
    operation.receiver = ReadObject(node.At("on"), context);
  } else if (node.IsMap()) {
    operation.receiver = ReadComponent(node.At("on"), context, *type.type, [&](Component& c) { return type.cast(c); });
  }
  return operation;
}

}  // namespace engine
