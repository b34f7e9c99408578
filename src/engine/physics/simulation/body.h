#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/shape.h"

namespace engine::simulation {

/// A Rigidbody as the simulation sees it.
class Body {
 public:
  explicit Body(Rigidbody& owner);

  Rigidbody& owner;
  std::vector<Shape*> shapes;
  btRigidBody solved;  ///< At the centre of mass. It is filled in anew for each solving.
  int family = 0;      ///< Bodies of one family, other than 0, pass through each other.

  Vec3 velocity{0};
  Vec3 spin{0};  ///< Radians a second.
  Vec3 velocityChange{0};
  std::optional<Vec3> targetPosition;
  std::optional<Quat> targetRotation;

  float Mass() const { return owner.mass > 0.001f ? std::min(owner.mass, 1e9f) : 0.001f; }
  Pose TruePose() const;
  Vec3 CentreOfMass() const { return TruePose() * centre_; }

  bool IsAsleep() const { return asleep_; }
  bool IsSimulated() const { return !owner.isKinematic && !asleep_; }

  /// Whether it has moved lately, so that whatever touches it has to stay awake.
  bool IsStirring() const { return restingSteps_ == 0; }
  bool IsDrowsy() const { return restingSteps_ >= kStepsBeforeSleep; }
  void Wake();
  void Sleep();

  /// Works out the centre of mass and the inertia from its shapes.
  void Weigh();

  // Between the body and its transform.
  void StartFromTransform();
  void NoticeTeleport(bool inStep);
  void Show(float blend);
  void RememberShown();

  // A step.
  void BeginStep();
  void Accelerate(Vec3 gravity, float dt);
  void LoadSolver();
  void Advance(float dt);

 private:
  static constexpr int kStepsBeforeSleep = 25;

  bool WasMoved() const;
  bool WasTurned() const;
  void AimAtTargets(float dt);
  void TakeTargets();

  Pose previous_;
  Pose current_;
  Pose shown_;  ///< What the transform said when this last looked.
  float shownBlend_ = 1;
  bool moved_ = false;  ///< Whether `previous_` and `current_` differ.
  Vec3 centre_{0};
  Vec3 inertiaPerMass_{1.0f / 6};
  int restingSteps_ = 0;
  bool asleep_ = false;
  bool hadGravity_ = false;
  Vec3 hadFreedom_{1};
};

}  // namespace engine::simulation
