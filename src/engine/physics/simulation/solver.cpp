/*
 * Turns each support into a Bullet manifold of one point, solves these together with the joints,
 * and leaves the new velocities in the bodies' `solved`. Bodies are loaded first, because the
 * relative velocity at a support decides its friction and bounce. Impulses are then read back in
 * the order in which the manifolds were made, to tell which pairs touch.
 */
#include "engine/physics/simulation/solver.h"

#include <algorithm>

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>

namespace engine::simulation {
namespace {

constexpr float kSlidingSpeed = 0.05f;
constexpr float kBouncingSpeed = 1;

btContactSolverInfo SolverSettings(float dt) {
  btContactSolverInfo settings;
  settings.m_timeStep = dt;
  settings.m_numIterations = 16;
  settings.m_leastSquaresResidualThreshold = 1e-10f;
  settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  // Bullet drops restitution below this speed, so it has to agree with the test in Manifold.
  settings.m_restitutionVelocityThreshold = kBouncingSpeed;
  // Overlaps are undone by shifting alone, which adds no speed.
  settings.m_splitImpulsePenetrationThreshold = 0;
  // Each step undoes about 40% of an overlap: 10 mm leaves 6 mm, then 3.6 mm.
  settings.m_erp2 = 0.4f;
  return settings;
}

Vec3 VelocityAt(const Body* body, Vec3 point) {
  if (!body) return Vec3(0);
  return FromBullet(body->solved.getVelocityInLocalPoint(ToBullet(point) - body->solved.getCenterOfMassPosition()));
}

}  // namespace

Joint BallJoint(Body& parent, Body& child, const Pose& pivot, float swing, float twist) {
  const auto frameIn = [&](Body& body) {
    body.LoadSolver();
    return body.solved.getCenterOfMassTransform().inverseTimes(ToBullet(pivot));
  };
  auto cone = std::make_unique<btConeTwistConstraint>(parent.solved, child.solved, frameIn(parent), frameIn(child));
  cone->setLimit(glm::radians(swing), glm::radians(swing), glm::radians(twist));
  return {&parent, &child, std::move(cone)};
}

void Solver::Solve(std::span<Body* const> bodies, std::span<Pair* const> pairs, std::span<Joint> joints, float dt) {
  std::vector<btCollisionObject*> objects;
  const auto enter = [&](Body* body) {
    body->LoadSolver();
    body->solved.setWorldArrayIndex(static_cast<int>(objects.size()));
    objects.push_back(&body->solved);
  };
  if (std::ranges::none_of(bodies, &Body::IsSimulated)) return;
  // Kinematic and sleeping bodies are entered too, since supports and joints may refer to them.
  std::ranges::for_each(bodies, enter);

  manifolds_.clear();
  for (const Pair* pair : pairs) {
    for (const Support& support : pair->supports) manifolds_.push_back(Manifold(*pair, support, dt));
  }
  std::vector<btPersistentManifold*> manifolds;
  manifolds.reserve(manifolds_.size());
  // Pointers are taken only once the vector has stopped growing, since growth moves its elements.
  for (btPersistentManifold& manifold : manifolds_) manifolds.push_back(&manifold);
  std::vector<btTypedConstraint*> constraints;
  for (const Joint& joint : joints) {
    if (joint.parent->IsSimulated() || joint.child->IsSimulated()) constraints.push_back(joint.constraint.get());
  }

  solver_.solveGroup(objects.data(), static_cast<int>(objects.size()), manifolds.data(),
                     static_cast<int>(manifolds.size()), constraints.data(), static_cast<int>(constraints.size()),
                     SolverSettings(dt), nullptr, nullptr);

  auto solved = manifolds_.begin();
  for (Pair* pair : pairs) {
    for (Support& support : pair->supports) {
      support.impulse = (solved++)->getContactPoint(0).m_appliedImpulse;
      pair->touching |= support.impulse > 0;
    }
  }
}

// The first shape must have a body; a second without one is scenery, which takes no push. The
// normal points from the second towards the first, so a positive closing speed means that they
// approach.
btPersistentManifold Solver::Manifold(const Pair& pair, const Support& support, float dt) {
  Body* first = pair.first->body;
  Body* second = pair.second->body;
  const Vec3 velocity = VelocityAt(first, support.point) - VelocityAt(second, support.point);
  const float closing = -glm::dot(velocity, support.normal);
  const bool sliding = glm::length(ProjectOnPlane(velocity, support.normal)) > kSlidingSpeed;
  const float bounciness = pair.first->Material().BouncinessWith(pair.second->Material());
  // It must also cross the gap within this step: 3 m/s covers 0.06 m in 0.02 s, so it bounces over
  // a gap of 0.05 m, which is then entered as 0, but not over one of 0.1 m.
  const bool bounces = bounciness > 0 && closing > kBouncingSpeed && closing * dt > support.width;

  // A bounce happens from where the body is: were the gap closed first, no speed would be left for it.
  btManifoldPoint point({0, 0, 0}, {0, 0, 0}, ToBullet(support.normal),
                        bounces ? std::min(support.width, 0.0f) : support.width);
  point.m_positionWorldOnA = ToBullet(support.point + support.normal * support.width);
  point.m_positionWorldOnB = ToBullet(support.point);
  point.m_combinedFriction = pair.first->Material().FrictionWith(pair.second->Material(), sliding);
  point.m_combinedRestitution = bounces ? bounciness : 0;
  // The solver starts from the impulse the support already carries, so a steady load settles in
  // fewer passes.
  point.m_appliedImpulse = support.impulse;

  // The huge thresholds make Bullet consider the point however wide its gap is.
  btPersistentManifold manifold(&first->solved, second ? &second->solved : &scenery_, 0, BT_LARGE_FLOAT,
                                BT_LARGE_FLOAT);
  manifold.addManifoldPoint(point, true);
  return manifold;
}

}  // namespace engine::simulation
