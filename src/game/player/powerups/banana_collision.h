#pragma once

#include "engine/physics/contacts.h"
#include "game/core/prelude.h"

namespace game {

/// A thrown peel or brick. Once it lies on the ground it trips one grown-up.
class BananaCollision : public Component, public ContactListener {
 public:
  static void Describe(Schema<BananaCollision>& schema);

  std::string groundLayer = "Ground";
  bool isGrounded = false;

  void DisableInteraction();

 private:
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace game
