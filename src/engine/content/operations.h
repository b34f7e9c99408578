#pragma once

#include "engine/content/types.h"
#include "engine/scene/component.h"

namespace engine {

/// Calls of member functions by name, as a button, a clip event or a signal makes them. Content writes one or a list:
///
///     onClick: Menu.Close
///     onClick: [Menu.Choose(3), {call: Object.SetActive(false), on: Hint}]
///
/// Without `on`, the receiver is looked for at each call: on the calling object and its parents, then below it, then
/// in all scenes. `Object` stands for a scene object itself, which has SetActive and Destroy.
class OperationList {
 public:
  /// Binds one in code. Without `arguments`, a method that takes a parameter gets the one that Invoke is given.
  template <auto Method, class Receiver, class... Arguments>
  void Add(Receiver* receiver, Arguments... arguments) {
    Append(QualifiedMemberName<Method>(), receiver, [=](void*, [[maybe_unused]] const Argument& supplied) {
      if constexpr (std::invocable<decltype(Method), Receiver*, Arguments...>) {
        (receiver->*Method)(arguments...);
      } else {
        CallWith(receiver, Method, supplied);
      }
    });
  }

  /// Binds a callable that has no name, for as long as `owner` lives.
  void Add(const Tracked* owner, std::function<void()> call);

  template <auto Method>
  void Remove(const Tracked* receiver) {
    RemoveNamed(QualifiedMemberName<Method>(), receiver);
  }

  /// Takes away those bound in code. What content has bound stays.
  void RemoveAdded();

  bool IsEmpty() const { return operations_.empty(); }

  /// "Class.Operation" for each that has a name.
  std::vector<std::string> Names() const;

  /// Calls each in order. One that fails is logged, and the rest still run.
  void Invoke(SceneObject& caller, const Argument& supplied = {}) const;

  void Read(const Node& node, ReadContext context) { ReadAll(node, context, false); }

 protected:
  void ReadAll(const Node& node, ReadContext context, bool argumentIsSupplied);

 private:
  struct Operation {
    std::string name;
    const TypeInfo* type = nullptr;  ///< Null for one bound in code.
    std::optional<Ref<Tracked>> receiver;
    OperationInfo::Call call;
  };

  template <class Receiver, class Owner, class Result, class Parameter>
  static void CallWith(Receiver* receiver, Result (Owner::*method)(Parameter), const Argument& supplied) {
    (receiver->*method)(std::get<std::remove_cvref_t<Parameter>>(supplied));
  }

  static Operation ReadOne(const Node& node, ReadContext context, bool argumentIsSupplied);
  void Append(std::string_view qualifiedName, const Tracked* receiver, OperationInfo::Call call);
  void RemoveNamed(std::string_view qualifiedName, const Tracked* receiver);

  std::vector<Operation> operations_;
};

/// The operations of a control that hands over its value, such as a slider: content may leave their argument out.
class ValueOperationList : public OperationList {
 public:
  void Read(const Node& node, ReadContext context) { ReadAll(node, context, true); }
};

}  // namespace engine
