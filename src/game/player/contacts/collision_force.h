#pragma once

#include "engine/physics/contacts.h"
#include "game/core/prelude.h"

namespace game {

/// Kicks up the props that its body bumps into.
class CollisionForce : public Component, public ContactListener {
 public:
  static void Describe(Schema<CollisionForce>& schema);

  float force = 20;
  float coolDownTime = 1;
  std::string propLayer = "Props";

 private:
  void OnFrame(float dt) override { timeElapsed_ += dt; }
  void OnCollisionEnter(const Collision& collision) override;

  float timeElapsed_ = 0;
};

}  // namespace game
