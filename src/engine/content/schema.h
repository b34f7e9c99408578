#pragma once

#include "engine/content/values.h"

namespace engine {
namespace detail {

/// What a control supplied, as the parameter that an operation takes.
template <class Parameter>
Parameter Converted(const Argument& supplied) {
  return std::visit(
      []<class Given>(const Given& given) -> Parameter {
        constexpr bool kNumeric =
            std::is_arithmetic_v<Given> && (std::is_arithmetic_v<Parameter> || ScopedEnum<Parameter>);
        if constexpr (kNumeric || std::same_as<Given, Parameter>) return static_cast<Parameter>(given);
        throw std::invalid_argument("an operation was given an argument of the wrong type");
      },
      supplied);
}

template <class T, class Owner, class Result>
OperationInfo DescribeOperation(std::string_view name, Result (Owner::*method)()) {
  return {name, false, [method](const Node*, ReadContext) -> OperationInfo::Call {
            return [method](void* self, const Argument&) { (static_cast<T*>(self)->*method)(); };
          }};
}

template <class T, class Owner, class Result, class Parameter>
OperationInfo DescribeOperation(std::string_view name, Result (Owner::*method)(Parameter)) {
  using Value = std::remove_cvref_t<Parameter>;
  return {name, true, [method](const Node* written, ReadContext context) -> OperationInfo::Call {
            std::optional<Value> fixed;
            if (written) ReadValue(fixed.emplace(), *written, context);
            return [method, fixed](void* self, const Argument& supplied) {
              (static_cast<T*>(self)->*method)(fixed ? *fixed : Converted<Value>(supplied));
            };
          }};
}

template <class Field>
void ReadField(void* field, const Node& node, ReadContext context) {
  ReadValue(*static_cast<Field*>(field), node, context);
}

/// A class without a Describe of its own inherits that of a base.
template <class Described>
Described* DescribedClass(void (*)(Schema<Described>&));

/// Adds all that `base` has to `derived`.
void Inherit(TypeInfo& derived, const TypeInfo& base, void* (*toBase)(void* self));

}  // namespace detail

/// Tells content what it may set and call on a T. The names come from the members, so each is written once.
///
///     void Turret::Describe(Schema<Turret>& schema) {
///       schema.Fields<&Turret::bullet, &Turret::rate>();
///       schema.Operations<&Turret::Fire>();
///     }
template <class T>
class Schema {
 public:
  explicit Schema(TypeInfo& info) : info_(info) {}

  template <auto... Members>
  void Fields() {
    (AddField(MemberName<Members>(), Members, false), ...);
  }

  /// Fields that content must give.
  template <auto... Members>
  void RequiredFields() {
    (AddField(MemberName<Members>(), Members, true), ...);
  }

  /// Lets one of the fields stand for the whole: `Label: Hello` for `Label: {text: Hello}`.
  template <auto Member>
  void Shorthand() {
    info_.shorthand = MemberName<Member>();
  }

  /// Member functions, of one parameter or none, that buttons, clip events and signals may name.
  template <auto... Methods>
  void Operations() {
    (info_.operations.push_back(detail::DescribeOperation<T>(MemberName<Methods>(), Methods)), ...);
  }

  /// A member `void (const Node&)` that runs once the fields are set, to check them with Node::Fail or to prepare.
  template <auto Method>
  void AfterRead() {
    info_.afterRead.push_back([](void* self, const Node& node) { (static_cast<T*>(self)->*Method)(node); });
  }

  /// Takes over all that a base class describes.
  template <class Base>
  void Extends() {
    detail::Inherit(info_, TypeOf<Base>(),
                    [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); });
  }

 private:
  template <class Field, class Owner>
  void AddField(std::string_view name, Field Owner::*member, bool required) {
    const auto address = [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); };
    info_.fields.push_back({name, &typeid(Field), address, &detail::ReadField<Field>, required});
  }

  TypeInfo& info_;
};

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo described = [] {
    TypeInfo info{TypeName(typeid(T)), &typeid(T)};
    if constexpr (std::derived_from<T, Component> || std::derived_from<T, Asset>) {
      info.kind = std::derived_from<T, Asset> ? TypeInfo::Kind::Asset : TypeInfo::Kind::Component;
      info.cast = [](Tracked& thing) -> void* { return dynamic_cast<T*>(&thing); };
      if constexpr (!std::is_abstract_v<T>)
        info.create = []() -> std::unique_ptr<Tracked> { return std::make_unique<T>(); };
      if constexpr (requires { T::kCopyable; } && !std::is_abstract_v<T>) {
        info.copy = [](const Tracked& original) -> std::unique_ptr<Tracked> {
          return std::make_unique<T>(static_cast<const T&>(original));
        };
      }
    }
    Schema<T> schema(info);
    if constexpr (requires { T::Describe(schema); }) {
      T::Describe(schema);
    } else if constexpr (requires { &T::Describe; }) {
      schema.template Extends<std::remove_pointer_t<decltype(detail::DescribedClass(&T::Describe))>>();
    } else {
      static_assert(std::derived_from<T, Tracked>, "content cannot read this type: give it a Describe or a Read");
    }
    return info;
  }();
  return described;
}

/// Makes components and assets known to content by their class names. One goes in the .cpp file of each:
///
///     const Registered<Turret> registered;
template <class... Classes>
struct Registered {
  Registered() { (Types::Add(TypeOf<Classes>().name, TypeOf<Classes>()), ...); }

  /// For a class whose own name is taken: "Flying.GameManager".
  explicit Registered(const std::string& name) { (Types::Add(name, TypeOf<Classes>()), ...); }
};

}  // namespace engine
