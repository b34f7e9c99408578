#pragma once

#include "engine/physics/contacts.h"
#include "game/core/prelude.h"

namespace game {

/// A box that takes an enemy away when the child walks through it with the task's item.
class EnemyDisableTrigger : public Component, public ContactListener {
 public:
  static void Describe(Schema<EnemyDisableTrigger>& schema);

  Ref<SceneObject> enemy;

  void EnableTrigger();

 private:
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
