#pragma once

#include "game/core/prelude.h"
#include "game/level/definition/level_types.h"

namespace game {

/// The caged animals. A member's name is also the name of the animal's content.
enum class MinionType {
  None = -1,
  Llama,
  Panda,
  Cow,
  Deer,
  Goat,
  Gorilla,
  Horse,
  Leopard,
  Redpanda,
  Sheep,
  Tiger,
  Kangaroo,
  Dog,
  Cat
};

struct CageInfo {
  static void Describe(Schema<CageInfo>& schema) {
    schema.Fields<&CageInfo::enableCage, &CageInfo::requiredItem, &CageInfo::taskIndex>();
  }

  bool enableCage = false;
  ObjectType requiredItem{};  ///< What the locked cage asks for,
  int taskIndex = 0;          ///< and the task whose item really opens it.
};

/// What the trigger of the followers' manager can touch.
class IInteractable {
 public:
  virtual void Interact(Ref<Transform> player) = 0;
  virtual void StopInteraction() {}

 protected:
  ~IInteractable() = default;
};

}  // namespace game
