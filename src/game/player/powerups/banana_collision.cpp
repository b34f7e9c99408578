/*
 * Notes when the piece touches the ground layer, and can freeze it in place as a trigger, which no
 * longer blocks other bodies.
 */
#include "game/player/powerups/banana_collision.h"

#include "engine/physics/rigidbody.h"

namespace game {

const Registered<BananaCollision> registered;

void BananaCollision::Describe(Schema<BananaCollision>& schema) { schema.Fields<&BananaCollision::groundLayer>(); }

void BananaCollision::DisableInteraction() {
  GetComponent<Rigidbody>()->isKinematic = true;
  GetComponent<BoxCollider>()->isTrigger = true;
}

void BananaCollision::OnCollisionEnter(const Collision& collision) {
  if (collision.object->layer.Name() == groundLayer) isGrounded = true;
}

}  // namespace game
