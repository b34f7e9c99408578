#pragma once

#include "engine/base/math/bounds.h"
#include "engine/model/model.h"
#include "engine/physics/physics_material.h"

namespace engine {

class Rigidbody;

namespace simulation {
class Shape;
struct Form;
}  // namespace simulation

/// A solid shape or a trigger volume. It follows its object's place, scale and layer, and its fields may change at any
/// time. It belongs to the nearest Rigidbody on its object or above, and is part of the scenery if there is none.
class Collider : public Component {
 public:
  static void Describe(Schema<Collider>& schema);

  bool isTrigger = false;
  Ref<PhysicsMaterial> material;  ///< Empty for the ordinary one.

  Ref<Rigidbody> AttachedBody() const;

  // These three answer in world space, also for a disabled collider.
  Bounds WorldBounds() const;

  /// `point` itself if it lies inside.
  Vec3 ClosestPoint(Vec3 point) const;

  /// The surface as triangles, three corners each, which face the way of cross(b - a, c - a).
  std::vector<Vec3> Triangles() const;

 private:
  friend class simulation::Shape;

  void OnEnable() final;
  void OnDisable() final;

  /// Its measures in an object of that scale.
  virtual simulation::Form FormAt(Vec3 scale) const = 0;

  int id_ = 0;  ///< In the simulation. It is new at each enabling.
};

class BoxCollider : public Collider {
 public:
  static void Describe(Schema<BoxCollider>& schema);

  Vec3 center{0};
  Vec3 size{1};

 private:
  simulation::Form FormAt(Vec3 scale) const override;
};

/// It stays round under any scale.
class SphereCollider : public Collider {
 public:
  static void Describe(Schema<SphereCollider>& schema);

  Vec3 center{0};
  float radius = 0.5f;

 private:
  simulation::Form FormAt(Vec3 scale) const override;
};

class CapsuleCollider : public Collider {
 public:
  enum class Axis { X, Y, Z };

  static void Describe(Schema<CapsuleCollider>& schema);

  Vec3 center{0};
  float radius = 0.5f;
  float height = 2;  ///< From tip to tip.
  Axis direction = Axis::Y;

 private:
  simulation::Form FormAt(Vec3 scale) const override;
};

/// The triangles of a model. As a trigger or on a Rigidbody it is always convex.
class MeshCollider : public Collider {
 public:
  static void Describe(Schema<MeshCollider>& schema);

  Ref<Model> model;
  bool convex = false;  ///< Wraps the model instead of following its hollows.

 private:
  simulation::Form FormAt(Vec3 scale) const override;
};

}  // namespace engine
