/*
 * Keeps the registry of types that content can name and sets an object's fields from a node.
 * Types::Add fills two maps, by name and by C++ type, and the lookups in Types read them.
 * TypeInfo::Read matches the node's keys to field descriptions, then checks required fields, then
 * runs the `afterRead` steps.
 */
#include "engine/content/types.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "engine/base/text/text.h"

namespace engine {
namespace {

struct Registry {
  std::map<std::string, const TypeInfo*, std::less<>> byName;
  std::unordered_map<std::type_index, const TypeInfo*> byType;
};

// Built on first use, because static Registered objects in various .cpp files call Types::Add
// before main, in no fixed order between files.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

/// The last, so that a class's own member hides that of its base.
template <class Info>
const Info* FindNamed(const std::vector<Info>& list, std::string_view name) {
  const auto found = std::ranges::find(list.rbegin(), list.rend(), name, &Info::name);
  return found == list.rend() ? nullptr : &*found;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const { return FindNamed(fields, fieldName); }

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
  return FindNamed(operations, operationName);
}

void TypeInfo::Read(void* self, const Node& node, ReadContext context, std::string_view skipped) const {
  if (!shorthand.empty() && (node.IsScalar() || node.IsList())) {
    // Wraps the value as if it had been written as a map, so the second call cannot come back
    // here. Required fields and `afterRead` then see the map.
    return Read(self, Node::Null(node.Where()).With(shorthand, node), context);
  }
  for (const Node::Entry& entry : node.Entries()) {
    if (const FieldInfo* field = FindField(entry.key)) {
      // Fields are set in the order the node gives them. The field's name goes into the context to
      // name an object written in place.
      field->read(field->address(self), entry.value, {context.owner, field->name});
    } else if (skipped.empty() || entry.key != skipped) {
      std::vector<std::string_view> known;
      known.reserve(fields.size());
      for (const FieldInfo& other : fields) known.push_back(other.name);
      entry.Fail(fmt::format("{} has no field '{}'{}", name, entry.key, Suggestion(entry.key, known)));
    }
  }
  for (const FieldInfo& field : fields) {
    if (field.required && !node.Find(field.name)) node.Fail("{} needs '{}'", name, field.name);
  }
  // Comes last, so the steps can rely on the given fields being set and the required ones being
  // present.
  for (const auto& step : afterRead) step(self, node);
}

void Types::Add(const std::string& name, const TypeInfo& type) {
  if (!TheRegistry().byName.emplace(name, &type).second) {
    throw std::logic_error(fmt::format("two types are registered as '{}'", name));
  }
  // The registry keeps the address, so `type` must outlive it and have a `type_info`; the static
  // in TypeOf meets both.
  TheRegistry().byType[*type.type] = &type;
}

const TypeInfo* Types::Find(std::string_view name) {
  const auto found = TheRegistry().byName.find(name);
  return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const TypeInfo* Types::Find(const std::type_info& type) {
  const auto found = TheRegistry().byType.find(type);
  return found == TheRegistry().byType.end() ? nullptr : found->second;
}

const TypeInfo& Types::Get(std::string_view name, TypeInfo::Kind kind, const Location& where) {
  const TypeInfo* type = Find(name);
  // A name of the other kind counts as unknown, and the suggestions are limited to the kind asked
  // for.
  if (type && type->kind == kind) return *type;
  throw DataError(where, fmt::format("unknown {} '{}'{}", kind == TypeInfo::Kind::Asset ? "asset type" : "component",
                                     name, Suggestion(name, Names(kind))));
}

std::vector<std::string_view> Types::Names(TypeInfo::Kind kind) {
  std::vector<std::string_view> names;
  for (const auto& [name, type] : TheRegistry().byName) {
    if (type->kind == kind) names.push_back(name);
  }
  return names;
}

}  // namespace engine
