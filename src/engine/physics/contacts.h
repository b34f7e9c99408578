#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

struct ContactPoint {
  Vec3 point;
  Vec3 normal;  ///< Away from the other collider.
};

struct Collision {
  Ref<Collider> collider;   ///< The other one.
  Ref<SceneObject> object;  ///< That of the other collider's Rigidbody, or its own if it has none.
  Ref<Rigidbody> body;
  std::vector<ContactPoint> contacts;  ///< The deepest first; none at an exit.
};

/// A component that also derives from this hears of the contacts of its object's colliders, and of all the colliders
/// of a Rigidbody on its object, even while it is disabled. At least one of the two sides must have a Rigidbody.
///
///     class Coin : public Component, public ContactListener {
///       void OnTriggerEnter(Collider& other) override;
///     };
///
/// The calls come last in a physics step: an enter, a stay in every later step, an exit. A collider that is hidden,
/// disabled or destroyed gives no exit.
class ContactListener {
 public:
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace engine
