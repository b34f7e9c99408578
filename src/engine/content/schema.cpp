/*
 * Copies what a base type describes into a derived one, wrapping the callbacks so that they first
 * turn the derived object's address into that of its base.
 */
#include "engine/content/schema.h"

namespace engine {

// Appends to the lists, and lookup by name takes the last match, so a class's own members must be
// described after this to hide inherited ones.
void detail::Inherit(TypeInfo& derived, const TypeInfo& base, void* (*toBase)(void*)) {
  for (FieldInfo field : base.fields) {
    field.address = [address = field.address, toBase](void* self) { return address(toBase(self)); };
    derived.fields.push_back(std::move(field));
  }
  for (OperationInfo operation : base.operations) {
    operation.bind = [bind = operation.bind, toBase](const Node* written, ReadContext context) -> OperationInfo::Call {
      return [call = bind(written, context), toBase](void* self, const Argument& supplied) {
        call(toBase(self), supplied);
      };
    };
    derived.operations.push_back(std::move(operation));
  }
  for (const auto& step : base.afterRead) {
    derived.afterRead.emplace_back([step, toBase](void* self, const Node& node) { step(toBase(self), node); });
  }
  if (derived.shorthand.empty()) derived.shorthand = base.shorthand;
}

}  // namespace engine
