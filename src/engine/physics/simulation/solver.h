#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/pairs.h"

namespace engine::simulation {

/// Holds two bodies together.
struct Joint {
  Body* parent;
  Body* child;
  std::unique_ptr<btTypedConstraint> constraint;
};

/// A ball joint at `pivot`, whose axis is the pivot's x. The limits are in degrees from where the bodies are now.
Joint BallJoint(Body& parent, Body& child, const Pose& pivot, float swing, float twist);

class Solver {
 public:
  /// Leaves each body's `solved` with the velocity that respects all supports and joints.
  void Solve(std::span<Body* const> bodies, std::span<Pair* const> pairs, std::span<Joint> joints, float dt);

 private:
  btPersistentManifold Manifold(const Pair& pair, const Support& support, float dt);

  btSequentialImpulseConstraintSolver solver_;
  btCollisionObject scenery_;
  std::vector<btPersistentManifold> manifolds_;
};

}  // namespace engine::simulation
