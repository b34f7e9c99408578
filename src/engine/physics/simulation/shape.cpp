/*
 * Keeps the Bullet geometry of a collider in step with the scene. Refresh compares what the
 * collider asks for with what it asked for last, calls Build only if the form differs, and
 * otherwise just moves the shape. Build makes the geometry together with the corners and local
 * bounds that the gap queries read. Scale is built into the geometry, so the pose holds only
 * position and rotation.
 */
#include "engine/physics/simulation/shape.h"

#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

namespace engine::simulation {
namespace {

/// Nothing is thinner, so a thing that has been scaled to nothing still rests on the floor.
constexpr float kThinnest = 0.002f;

/// Bullet rounds edges by this much. Its own default would cut a groove between two floor boxes.
constexpr float kEdgeRadius = 0.001f;

}  // namespace

// A new shape has no geometry yet, so Refresh builds it in full. The cast only satisfies the
// constructor; Refresh just reads the collider.
std::unique_ptr<const Shape> Shape::Snapshot(const Collider& collider) {
  auto shape = std::make_unique<Shape>(const_cast<Collider&>(collider));
  shape->Refresh();
  return shape;
}

Shape::Change Shape::Refresh() {
  const SceneObject& object = collider.Object();
  Form asked = collider.FormAt(object.WorldScale());
  // A form with a NaN or infinite part is ignored, and the last one asked for stays in force.
  if (!IsFinite(asked.centre + asked.reach + asked.radius)) asked = asked_;
  const bool reformed = !geometry_ || asked != asked_;
  const Traits traits{collider.isTrigger, object.layer, collider.material};
  const bool altered = reformed || traits != traits_;
  if (!altered && object.Revision() == revision_) return Change::None;

  changed = true;
  traits_ = traits;
  revision_ = object.Revision();
  if (reformed) {
    // Build may change `form`, for instance to thicken it, so the request is kept apart. Comparing
    // with `form` would rebuild a thin shape on every call.
    form = asked_ = asked;
    Build();
  }
  pose = {object.Position() + object.Rotation() * form.centre, object.Rotation()};
  transform = ToBullet(pose);
  if (form.kind == Form::Kind::Round) {
    // Only the core is turned, as the radius is the same in every direction; this is tighter than
    // turning the local box. A capsule with reach (0,1,0) and radius 0.5 laid along x gets a size
    // of (3,1,1).
    bounds = Bounds::Around(pose.position, 2.0f * (glm::abs(pose.rotation * form.reach) + form.radius));
  } else {
    bounds = localBounds.Transformed(Compose(pose.position, pose.rotation, Vec3(1)));
  }
  return altered ? Change::Nature : Change::Place;
}

const PhysicsMaterial& Shape::Material() const {
  static const PhysicsMaterial ordinary;
  return collider.material ? *collider.material : ordinary;
}

void Shape::Build() {
  corners.clear();
  localBounds = {};
  if (form.kind == Form::Kind::Box) return BuildBox();
  if (form.kind == Form::Kind::Round) return BuildRound();

  const Mesh& mesh = form.model->GetMesh(Detail::Coarse);
  if (mesh.indices.empty()) {
    // A mesh without triangles becomes the default form, built as a round one, so there is
    // geometry in any case.
    form = {};
    return BuildRound();
  }
  for (int axis = 0; axis < 3; ++axis) {
    // For hulls and meshes the reach is a signed scale. Only its size is raised, so -0.0005
    // becomes -0.002 and a mirrored model stays mirrored.
    form.reach[axis] = std::copysign(std::max(std::abs(form.reach[axis]), kThinnest), form.reach[axis]);
  }
  for (const Vertex& vertex : mesh.vertices) localBounds.Add(vertex.position * form.reach);
  form.kind == Form::Kind::Hull ? BuildHull(mesh) : BuildMesh(mesh);
}

void Shape::BuildRound() {
  form.radius = std::max(form.radius, kThinnest);
  localBounds = Bounds::Around(Vec3(0), 2.0f * (form.reach + form.radius));
  const float length = 2 * glm::length(form.reach);
  // A ball has no length and so gets no corners: its nearest place is enough to rest on.
  if (length > 0) corners = {form.reach, -form.reach};
  if (form.reach.x > 0) {
    geometry_ = std::make_unique<btCapsuleShapeX>(form.radius, length);
  } else if (form.reach.y > 0) {
    geometry_ = std::make_unique<btCapsuleShape>(form.radius, length);
  } else if (form.reach.z > 0) {
    geometry_ = std::make_unique<btCapsuleShapeZ>(form.radius, length);
  } else {
    geometry_ = std::make_unique<btSphereShape>(form.radius);
  }
}

void Shape::BuildBox() {
  form.reach = glm::max(form.reach, kThinnest);
  localBounds = {-form.reach, form.reach};
  // Each bit of `i` picks the sign on one axis: 5 is binary 101 and gives +x, -y, +z.
  for (int i = 0; i < 8; ++i) corners.push_back(form.reach * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
  geometry_ = std::make_unique<btBoxShape>(ToBullet(form.reach));
  geometry_->setMargin(kEdgeRadius);
}

void Shape::BuildHull(const Mesh& mesh) {
  btConvexHullComputer computer;
  computer.compute(&mesh.vertices.front().position.x, sizeof(Vertex), static_cast<int>(mesh.vertices.size()), 0, 0);
  auto hull = std::make_unique<btConvexHullShape>();
  hull->setMargin(kEdgeRadius);
  for (int i = 0; i < computer.vertices.size(); ++i) {
    // The hull is computed from unscaled vertices, so the scale is applied here. `false` puts off
    // the bounds, which recalcLocalAabb must then work out after the last point.
    hull->addPoint(ToBullet(corners.emplace_back(FromBullet(computer.vertices[i]) * form.reach)), false);
  }
  hull->recalcLocalAabb();
  geometry_ = std::move(hull);
}

void Shape::BuildMesh(const Mesh& mesh) {
  auto triangles = std::make_unique<btTriangleMesh>();
  const auto corner = [&](std::size_t index) {
    return ToBullet(mesh.vertices[mesh.indices[index]].position * form.reach);
  };
  // Mirroring turns triangles inside out. As a number this is 0 or 1, so a mirrored triangle takes
  // its corners in the order 0, 2, 1 and faces outward again.
  const bool mirrored = form.reach.x * form.reach.y * form.reach.z < 0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    triangles->addTriangle(corner(i), corner(i + 1 + mirrored), corner(i + 2 - mirrored));
  }
  // Bullet keeps a pointer to the triangles and does not copy them, so they must live as long as
  // the geometry. Replacing the geometry first means that the old one is gone before its triangles
  // are.
  geometry_ = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
  triangles_ = std::move(triangles);
}

}  // namespace engine::simulation
