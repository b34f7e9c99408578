#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/core/prelude.h"
#include "game/player/movement/k_movement_speed.h"

namespace game {

/// Moves a capsule over the ground: sets its velocity each step, turns it, and keeps it down and off steep slopes.
class kThirdPersonMotor : public Component {
 public:
  enum class LocomotionType { FreeWithStrafe, OnlyStrafe, OnlyFree };

  static void Describe(Schema<kThirdPersonMotor>& schema);

  /// Each velocity and rotation that is set, for those who copy the child.
  static inline RunEvent<Vec3> OnPlayerMove;
  static inline RunEvent<Quat> OnPlayerRotate;

  bool useRootMotion = false;
  bool rotateByWorld = false;  ///< The stick steers along the world's axes, not the camera's.
  bool useContinuousSprint = true;
  bool sprintOnlyFree = true;
  LocomotionType locomotionType = LocomotionType::FreeWithStrafe;
  kMovementSpeed freeSpeed;
  kMovementSpeed strafeSpeed;

  bool jumpWithRigidbodyForce = false;
  bool jumpAndRotate = true;
  float jumpTimer = 0.3f;
  float jumpHeight = 4;
  float airSpeed = 5;
  float airSmooth = 6;
  float extraGravity = -10;
  float limitFallVelocity = -15;

  LayerMask groundLayer = LayerMask::Of({});
  float groundMinDistance = 0.25f;
  float groundMaxDistance = 0.5f;
  float slopeLimit = 75;

  float floatAmount = 0.5f;
  float floatDuration = 0.5f;

  Vec3 input{0};  ///< The stick, in x and z.
  Vec3 inputSmooth{0};
  Vec3 moveDirection{0};
  Ref<Transform> rotateTarget;  ///< Whose forward it takes when it turns with the camera.
  float inputMagnitude = 0;     ///< 0.5 for a walk, 1 for a run, 1.5 for a sprint.
  float moveSpeed = 0;
  float verticalVelocity = 0;
  float heightReached = 0;
  float groundDistance = 0;

  bool isJumping = false;
  bool isGrounded = false;
  bool isSprinting = false;
  bool isFloating = false;
  bool isStrafing = false;
  bool stopMove = false;
  bool lockMovement = false;
  bool lockRotation = false;
  bool isSLipping = false;  ///< Either of these takes all grip away.
  bool isLogRotate = false;

  void Init();

  /// Whatever slows or speeds `freeSpeed` for a while does it through these.
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): value() throws before Init()
  PaceChanges& Pace() { return pace_.value(); }

  virtual void UpdateMotor();
  virtual void SetControllerMoveSpeed(const kMovementSpeed& speed);
  virtual void MoveCharacter(Vec3 direction);
  virtual void CheckSlopeLimit();
  virtual void RotateToPosition(Vec3 position);
  virtual void RotateToDirection(Vec3 direction);
  virtual void RotateToDirection(Vec3 direction, float rotationSpeed);

  /// Both are for each step of a jump.
  virtual void ControlJumpBehaviour();
  virtual void AirControl();

  /// Whether nothing stands in the way of a jump ahead.
  virtual bool jumpFwdCondition() const;

  virtual void CheckGround();
  virtual void ControlMaterialPhysics();
  virtual void CheckGroundDistance();
  virtual float GroundAngle() const;

  /// Above 0 when it is heading uphill.
  virtual float GroundAngleFromDirection() const;

  virtual void DisableGravityAndCollision();
  virtual void EnableGravityAndCollision();

  void StartFloating();
  void StopFloating();

 protected:
  const kMovementSpeed& ActiveProfile() const { return isStrafing ? strafeSpeed : freeSpeed; }
  void SmoothInput();

  /// How far the clips have carried the rig in this frame.
  Vec3 RootMotion() const;

  Ref<Animator> animator_;
  Ref<Rigidbody> rigidbody_;
  float jumpCounter_ = 0;

 private:
  QueryFilter Ground() const { return {groundLayer, Triggers::Ignore}; }
  void PushDown(float factor);
  Routine Lift();

  Ref<CapsuleCollider> capsule_;
  PhysicsMaterial frictionPhysics_{0.25f, Combine::Multiply};
  PhysicsMaterial maxFrictionPhysics_{1, Combine::Maximum};
  PhysicsMaterial slippyPhysics_{0, Combine::Minimum};
  float colliderHeight_ = 0;  ///< As it was authored.
  std::optional<RayHit> groundHit_;
  std::optional<PaceChanges> pace_;
  RoutineHandle lift_;
};

}  // namespace game
