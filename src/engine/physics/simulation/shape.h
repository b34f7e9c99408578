#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/physics/collider.h"
#include "engine/physics/simulation/convert.h"

struct btDbvtNode;

namespace engine::simulation {

class Body;

/// A collider's measures in metres, along its object's axes.
struct Form {
  enum class Kind { Round, Box, Hull, Mesh };

  Kind kind = Kind::Round;
  Vec3 centre{0};
  Vec3 reach{0};  ///< From the centre to a box's corner, or to the middle of a capsule's end. A model's scale.
  float radius = 0;
  Ref<Model> model;

  bool operator==(const Form&) const = default;
};

/// A collider as the simulation sees it.
class Shape {
 public:
  explicit Shape(Collider& collider, int id = 0) : collider(collider), id(id) {}

  /// The collider as it is now, outside the simulation.
  static std::unique_ptr<const Shape> Snapshot(const Collider& collider);

  Collider& collider;
  const int id;
  Body* body = nullptr;
  btDbvtNode* leaf = nullptr;

  Form form;
  Pose pose;  ///< Of its centre.
  btTransform transform;
  Bounds localBounds;
  Bounds bounds;
  Vec3 lastStepPosition{0};
  bool changed = true;  ///< Since the last step.

  /// The corners of a box or hull, or the middles of a capsule's ends: where it may rest on something.
  std::vector<Vec3> corners;

  enum class Change { None, Place, Nature };

  /// Catches up with the collider and its object.
  Change Refresh();

  const btCollisionShape& Geometry() const { return *geometry_; }

  /// Null for a mesh.
  const btConvexShape* Convex() const {
    return form.kind == Form::Kind::Mesh ? nullptr : static_cast<const btConvexShape*>(geometry_.get());
  }

  const PhysicsMaterial& Material() const;

 private:
  /// What decides, besides its form, whether a body can go on resting.
  struct Traits {
    bool isTrigger = false;
    Layer layer;
    Ref<PhysicsMaterial> material;

    bool operator==(const Traits&) const = default;
  };

  void Build();
  void BuildRound();
  void BuildBox();
  void BuildHull(const Mesh& mesh);
  void BuildMesh(const Mesh& mesh);

  std::unique_ptr<btTriangleMesh> triangles_;
  std::unique_ptr<btCollisionShape> geometry_;
  Form asked_;  ///< `form` before it was made fit to use.
  Traits traits_;
  std::uint32_t revision_ = 0;
};

}  // namespace engine::simulation
