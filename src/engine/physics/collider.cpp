/*
 * Turns the colliders' fields into the measures that the simulation works with, and ties each
 * collider to the world while it is enabled. Each kind answers FormAt with a form for a given
 * scale. The geometric questions take a snapshot of the collider and ask that, so they need no
 * registration in the world.
 */
#include "engine/physics/collider.h"

#include "engine/content/schema.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/geometry.h"
#include "engine/physics/simulation/world.h"

namespace engine {
namespace {

const Registered<Collider, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider> registered;

}  // namespace

using simulation::Form;
using simulation::World;

void Collider::Describe(Schema<Collider>& schema) { schema.Fields<&Collider::isTrigger, &Collider::material>(); }

Ref<Rigidbody> Collider::AttachedBody() const { return World::Current().BodyAbove(Object()); }

Bounds Collider::WorldBounds() const { return simulation::Shape::Snapshot(*this)->bounds; }

// A point that is not finite gets the object's position, so the geometry sees finite points only.
Vec3 Collider::ClosestPoint(Vec3 point) const {
  return IsFinite(point) ? simulation::ClosestPoint(*simulation::Shape::Snapshot(*this), point) : Object().Position();
}

std::vector<Vec3> Collider::Triangles() const { return simulation::Triangles(*simulation::Shape::Snapshot(*this)); }

void Collider::OnEnable() { id_ = World::Current().Add(*this); }

// Clears the id as it hands it over, so a disabled collider keeps no stale one.
void Collider::OnDisable() { World::Current().RemoveShape(std::exchange(id_, 0)); }

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
  schema.Extends<Collider>();
  schema.Fields<&BoxCollider::center, &BoxCollider::size>();
}

// The centre keeps the sign of the scale and so is mirrored with the object, while the half
// extents must not be negative: a size of 2 at scale -3 reaches 3 either way.
Form BoxCollider::FormAt(Vec3 scale) const { return {Form::Kind::Box, center * scale, glm::abs(size * scale) / 2.0f}; }

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
  schema.Extends<Collider>();
  schema.Fields<&SphereCollider::center, &SphereCollider::radius>();
}

// The largest axis decides: radius 0.5 at scale (1, 2, 3) gives 1.5.
Form SphereCollider::FormAt(Vec3 scale) const {
  const Vec3 radii = glm::abs(scale * radius);
  return {Form::Kind::Round, center * scale, Vec3(0), std::max({radii.x, radii.y, radii.z})};
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
  using Self = CapsuleCollider;
  schema.Extends<Collider>();
  schema.Fields<&Self::center, &Self::radius, &Self::height, &Self::direction>();
}

Form CapsuleCollider::FormAt(Vec3 scale) const {
  // Indexes the vectors below, so the order of Axis must stay X, Y, Z.
  const int along = static_cast<int>(direction);
  const Vec3 radii = glm::abs(scale * radius);
  Form form{Form::Kind::Round, center * scale, Vec3(0), std::max(radii[(along + 1) % 3], radii[(along + 2) % 3])};
  // Half the length of the straight part, without the caps. Height 2 and radius 0.5 leave 0.5; if
  // the scale widens the radius to 1.5, the result would be -0.5, and 0 makes it a sphere.
  form.reach[along] = std::max(0.0f, std::abs(height * scale[along]) / 2 - form.radius);
  return form;
}

void MeshCollider::Describe(Schema<MeshCollider>& schema) {
  schema.Extends<Collider>();
  schema.RequiredFields<&MeshCollider::model>();
  schema.Fields<&MeshCollider::convex>();
  schema.Shorthand<&MeshCollider::model>();
}

Form MeshCollider::FormAt(Vec3 scale) const {
  if (!model) return {};
  // Depends on the bodies above as well as on the fields, so the same collider can change its kind
  // when a Rigidbody comes or goes.
  const bool wrapped = convex || isTrigger || AttachedBody();
  return {wrapped ? Form::Kind::Hull : Form::Kind::Mesh, Vec3(0), scale, 0, model};
}

}  // namespace engine
