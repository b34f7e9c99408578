#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/base/lifetime/ref.h"
#include "engine/base/text/node.h"

namespace engine {

class SceneObject;

/// Where a value is being read.
struct ReadContext {
  SceneObject* owner = nullptr;  ///< The object whose component is read; null in an asset.
  std::string_view field;        ///< Names an object that is written in place.
};

/// What a control hands to the operations bound to it.
using Argument = std::variant<std::monostate, bool, int, float, std::string>;

struct FieldInfo {
  std::string_view name;
  const std::type_info* type;
  std::function<void*(void* self)> address;
  void (*read)(void* field, const Node& node, ReadContext context);
  bool required = false;
};

struct OperationInfo {
  using Call = std::function<void(void* self, const Argument& supplied)>;

  std::string_view name;
  bool takesArgument;

  /// `written` is the argument that content gives, if it gives one.
  std::function<Call(const Node* written, ReadContext context)> bind;
};

/// What content knows of a component, an asset or a plain record. `self` is always the address of one of just this
/// type.
struct TypeInfo {
  enum class Kind { Record, Component, Asset };

  std::string name;
  const std::type_info* type = nullptr;
  Kind kind = Kind::Record;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  std::vector<std::function<void(void* self, const Node& node)>> afterRead;
  std::string_view shorthand;

  std::unique_ptr<Tracked> (*create)() = nullptr;  ///< Null for an abstract type.
  std::unique_ptr<Tracked> (*copy)(const Tracked& original) = nullptr;
  void* (*cast)(Tracked& thing) = nullptr;  ///< Gives null for a thing of another type.

  const FieldInfo* FindField(std::string_view fieldName) const;
  const OperationInfo* FindOperation(std::string_view operationName) const;

  /// Sets the fields that `node` gives. The key `skipped` is the caller's to read.
  void Read(void* self, const Node& node, ReadContext context, std::string_view skipped = {}) const;
};

/// The types that content can name.
class Types {
 public:
  /// Throws if the name is taken.
  static void Add(const std::string& name, const TypeInfo& type);

  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(const std::type_info& type);

  /// Throws a DataError that blames `where` if there is none of that kind.
  static const TypeInfo& Get(std::string_view name, TypeInfo::Kind kind, const Location& where);

  static std::vector<std::string_view> Names(TypeInfo::Kind kind);
};

}  // namespace engine
