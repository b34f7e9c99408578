#include "engine/physics/collider.h"

#include "engine/content/schema.h"

namespace engine {
namespace {

const Registered<Collider, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider> registered;

}  // namespace

void Collider::Describe(Schema<Collider>& schema) { schema.Fields<&Collider::isTrigger, &Collider::material>(); }

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
  schema.Extends<Collider>();
  schema.Fields<&BoxCollider::center, &BoxCollider::size>();
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
  schema.Extends<Collider>();
  schema.Fields<&SphereCollider::center, &SphereCollider::radius>();
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
  using Self = CapsuleCollider;
  schema.Extends<Collider>();
  schema.Fields<&Self::center, &Self::radius, &Self::height, &Self::direction>();
}

void MeshCollider::Describe(Schema<MeshCollider>& schema) {
  schema.Extends<Collider>();
  schema.RequiredFields<&MeshCollider::model>();
  schema.Fields<&MeshCollider::convex>();
  schema.Shorthand<&MeshCollider::model>();
}

}  // namespace engine
