#pragma once

#include "engine/base/bounds.h"
#include "engine/model/model.h"
#include "engine/physics/physics_material.h"

namespace engine {

enum class Axis { X, Y, Z };

/// A solid shape or a trigger volume. It follows its object's place and scale, and its fields may change at any time.
class Collider : public Component {
 public:
  static void Describe(Schema<Collider>& schema);

  bool isTrigger = false;
  Ref<PhysicsMaterial> material;  ///< Empty for the ordinary one.
};

class BoxCollider : public Collider {
 public:
  static void Describe(Schema<BoxCollider>& schema);

  Vec3 center{0};
  Vec3 size{1};
};

class SphereCollider : public Collider {
 public:
  static void Describe(Schema<SphereCollider>& schema);

  Vec3 center{0};
  float radius = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  static void Describe(Schema<CapsuleCollider>& schema);

  Vec3 center{0};
  float radius = 0.5f;
  float height = 2;  ///< From tip to tip.
  Axis direction = Axis::Y;
};

/// The triangles of a model. As a trigger or on a Rigidbody it is always convex.
class MeshCollider : public Collider {
 public:
  static void Describe(Schema<MeshCollider>& schema);

  Ref<Model> model;
  bool convex = false;  ///< Wraps the model instead of following its hollows.
};

}  // namespace engine
