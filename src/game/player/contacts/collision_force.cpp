#include "game/player/contacts/collision_force.h"

#include "engine/physics/rigidbody.h"

namespace game {

const Registered<CollisionForce> registered;

void CollisionForce::Describe(Schema<CollisionForce>& schema) {
  schema.Fields<&CollisionForce::force, &CollisionForce::coolDownTime, &CollisionForce::propLayer>();
}

void CollisionForce::OnCollisionEnter(const Collision& collision) {
  if (collision.object->layer.Name() != propLayer || !collision.body || timeElapsed_ <= coolDownTime) return;
  timeElapsed_ = 0;
  collision.body->AddForce(kUp * force);
}

}  // namespace game
