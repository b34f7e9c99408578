/*
 * Moves, turns and grounds a capsule by setting its rigidbody's velocity and rotation. Init has to
 * run first, since the other methods use the components it fetches. In each step UpdateMotor
 * measures the ground and the slope, and its results, isGrounded and stopMove, decide whether
 * MoveCharacter may set a velocity and how large it is. Jumping and floating suspend parts of
 * this: a jump holds back the downward push, and floating skips the ground check.
 */
#include "game/player/movement/k_third_person_motor.h"

namespace game {
namespace {

constexpr float kFarBelow = 10;
constexpr float kWallAngle = 85;  // What is steeper is a wall to slide along, not a slope to stop at.

}  // namespace

void kThirdPersonMotor::Describe(Schema<kThirdPersonMotor>& schema) {
  using Self = kThirdPersonMotor;
  schema.Fields<&Self::useRootMotion, &Self::rotateByWorld, &Self::useContinuousSprint, &Self::sprintOnlyFree,
                &Self::locomotionType, &Self::freeSpeed, &Self::strafeSpeed, &Self::jumpWithRigidbodyForce,
                &Self::jumpAndRotate, &Self::jumpTimer, &Self::jumpHeight, &Self::airSpeed, &Self::airSmooth,
                &Self::extraGravity, &Self::limitFallVelocity, &Self::groundLayer, &Self::groundMinDistance,
                &Self::groundMaxDistance, &Self::slopeLimit, &Self::floatAmount, &Self::floatDuration>();
}

void kThirdPersonMotor::Init() {
  animator_ = Object().GetComponentInChildren<Animator>(Include::Hidden);
  rigidbody_ = GetComponent<Rigidbody>();
  capsule_ = GetComponent<CapsuleCollider>();
  colliderHeight_ = capsule_->height;
  // Binds to the profile and the drag by reference, so the rigidbody has to be fetched before
  // this.
  pace_.emplace(freeSpeed, rigidbody_->drag);
  isGrounded = true;
}

void kThirdPersonMotor::UpdateMotor() {
  // A floating child would otherwise be pushed down and lose isGrounded, and MoveCharacter would
  // stop steering it.
  if (!isFloating) CheckGround();
  CheckSlopeLimit();
}

void kThirdPersonMotor::SetControllerMoveSpeed(const kMovementSpeed& speed) {
  const float calm = speed.walkByDefault ? speed.walkSpeed : speed.runningSpeed;
  const float hurried = speed.walkByDefault ? speed.runningSpeed : speed.sprintSpeed;
  // Covers a share of the gap at each call: with a smoothing of 6 and a step of 0.02 s the share
  // is 0.12, so a speed of 2 heading for 4 becomes 2.24.
  moveSpeed = Lerp(moveSpeed, isSprinting ? hurried : calm, speed.movementSmooth * Clock::Delta());
}

void kThirdPersonMotor::SmoothInput() {
  inputSmooth = Lerp(inputSmooth, input, ActiveProfile().movementSmooth * Clock::Delta());
}

void kThirdPersonMotor::MoveCharacter(Vec3 direction) {
  SmoothInput();
  if (!isGrounded || isJumping) return;

  // Without the limit on length a diagonal of (1, 0, 1) would move the child about 1.41 times as
  // fast.
  direction = ClampLength(glm::clamp(Flat(direction), -1.0f, 1.0f), 1);
  Vec3 velocity = direction * (stopMove ? 0 : moveSpeed);
  if (useRootMotion && Clock::Delta() > 0) velocity += RootMotion() / Clock::Delta();
  // Keeps the vertical speed that gravity and the pushes have built up.
  velocity.y = rigidbody_->Velocity().y;
  rigidbody_->SetVelocity(velocity);
  OnPlayerMove.Raise(velocity);
}

Vec3 kThirdPersonMotor::RootMotion() const { return animator_->RootPosition() - animator_->Object().Position(); }

void kThirdPersonMotor::CheckSlopeLimit() {
  // Leaves before stopMove is cleared, which is what lets a halt last while the stick is at rest.
  if (glm::dot(input, input) < 0.1f) return;
  const Vec3 start = Object().Position() + kUp * capsule_->height / 2.0f;
  const Vec3 ahead = Normalized(moveDirection);
  const auto isTooSteep = [&](const std::optional<RayHit>& hit) { return hit && Angle(kUp, hit->normal) > slopeLimit; };

  stopMove = false;
  const auto foot = Physics::Linecast(start, Object().Position() + ahead * (capsule_->radius + 0.2f), Ground());
  // A second line reaches one radius past the first hit to measure the slope there. With a limit
  // of 75 degrees a face of 80 stops the child, while one of 88 counts as a wall.
  if (!isTooSteep(foot)) return;
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): isTooSteep is false without a hit
  const auto face = Physics::Linecast(start, foot->point + ahead * capsule_->radius, Ground());
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): isTooSteep is false without a hit
  stopMove = isTooSteep(face) && Angle(kUp, face->normal) < kWallAngle;
}

void kThirdPersonMotor::RotateToPosition(Vec3 position) { RotateToDirection(position - Object().Position()); }

void kThirdPersonMotor::RotateToDirection(Vec3 direction) {
  RotateToDirection(direction, ActiveProfile().rotationSpeed);
}

void kThirdPersonMotor::RotateToDirection(Vec3 direction, float rotationSpeed) {
  if (!jumpAndRotate && !isGrounded) return;
  const float yaw = YawOf(Object().Forward());
  const float most = glm::degrees(rotationSpeed * Clock::Delta());
  // A direction without length has no yaw, so the child keeps its heading.
  const float wanted = Normalized(Flat(direction)) == Vec3(0) ? 0 : DeltaAngle(yaw, YawOf(direction));
  // Limits the turn for this call: 16 radians a second over 0.02 s is about 18 degrees, so a turn
  // of 90 takes several steps.
  const Quat rotation = FromYaw(yaw + std::clamp(wanted, -most, most));
  Object().SetRotation(rotation);
  OnPlayerRotate.Raise(rotation);
}

void kThirdPersonMotor::ControlJumpBehaviour() {
  if (!isJumping) return;
  jumpCounter_ = std::max(jumpCounter_ - Clock::Delta(), 0.0f);
  isJumping = jumpCounter_ > 0;
  if (jumpWithRigidbodyForce) {
    rigidbody_->AddForce(kUp * jumpHeight / jumpTimer, ForceMode::Acceleration);
  } else {
    // Here jumpHeight acts as an upward speed, renewed at each step until the timer runs out.
    rigidbody_->SetVelocity(Flat(rigidbody_->Velocity()) + kUp * jumpHeight);
  }
}

void kThirdPersonMotor::AirControl() {
  if (isGrounded && !isJumping) return;
  heightReached = std::max(heightReached, Object().Position().y);
  const Vec3 now = rigidbody_->Velocity();
  // With an obstacle ahead the sideways speed fades out, so the child does not press against it in
  // the air.
  const Vec3 wanted = jumpFwdCondition() ? ClampLength(Flat(moveDirection), 1) * airSpeed : Vec3(0);
  // The limit is negative, so the larger value is the slower fall: -20 becomes -15.
  rigidbody_->SetVelocity(Lerp(Flat(now), wanted, airSmooth * Clock::Delta()) +
                          kUp * std::max(now.y, limitFallVelocity));
}

bool kThirdPersonMotor::jumpFwdCondition() const {
  const Ray ahead{Object().TransformPoint(capsule_->center), Object().Forward()};
  return !Physics::SphereCast(ahead, capsule_->radius / 2, capsule_->radius * 2, Ground());
}

void kThirdPersonMotor::CheckGround() {
  CheckGroundDistance();
  ControlMaterialPhysics();
  // Between the two distances isGrounded keeps its value. At 0.3 a child that walks off a step
  // still counts as grounded, and one that falls does not until it reaches 0.25, so the flag does
  // not flicker.
  if (groundDistance <= groundMinDistance) {
    isGrounded = true;
    if (groundDistance > 0.05f) PushDown(2);
    heightReached = Object().Position().y;
  } else if (groundDistance >= groundMaxDistance) {
    isGrounded = false;
    verticalVelocity = rigidbody_->Velocity().y;
    PushDown(1);
  } else {
    PushDown(2);
  }
}

void kThirdPersonMotor::PushDown(float factor) {
  // extraGravity is negative, so this pulls down: -10 with a factor of 2 over 0.02 s adds -0.4 to
  // the vertical speed. During a jump it would eat up the rise.
  if (!isJumping) rigidbody_->AddForce(kUp * extraGravity * factor * Clock::Delta(), ForceMode::VelocityChange);
}

void kThirdPersonMotor::ControlMaterialPhysics() {
  if (isSLipping || isLogRotate || !isGrounded) {
    capsule_->material = slippyPhysics_;
  } else {
    // Full friction holds an idle child on a slope, where the lower one would let it creep down.
    capsule_->material = input == Vec3(0) ? maxFrictionPhysics_ : frictionPhysics_;
  }
}

// The sphere finds the edge on which the capsule still rests once the ray has gone past it.
void kThirdPersonMotor::CheckGroundDistance() {
  const Vec3 feet = Object().Position();
  const float radius = capsule_->radius;
  // Starts at half the authored height, inside the body, so ground slightly above the feet is
  // found too.
  groundHit_ = Physics::Raycast({feet + kUp * colliderHeight_ / 2.0f, -kUp}, colliderHeight_ / 2 + kFarBelow, Ground());
  float distance = groundHit_ ? feet.y - groundHit_->point.y : kFarBelow;
  if (distance >= groundMinDistance) {
    const Ray down{feet + kUp * radius, -kUp};
    if (const auto edge = Physics::SphereCast(down, radius * 0.9f, radius + groundMaxDistance, Ground())) {
      // A short vertical line reads the surface at the contact point, as a sphere resting on an
      // edge reports a slanted normal. If the line misses, the sphere's own hit is kept.
      groundHit_ = Physics::Linecast(edge->point + kUp * 0.1f, edge->point - kUp * 0.15f, Ground()).value_or(*edge);
      distance = std::min(distance, feet.y - groundHit_->point.y);
    }
  }
  // Rounds to centimetres, so 0.254 becomes 0.25 and still counts as grounded.
  groundDistance = std::nearbyint(distance * 100) / 100;
}

float kThirdPersonMotor::GroundAngle() const { return groundHit_ ? Angle(groundHit_->normal, kUp) : 0; }

float kThirdPersonMotor::GroundAngleFromDirection() const {
  const Vec3 heading = isStrafing && input != Vec3(0) ? moveDirection : Object().Forward();
  // On level ground heading and normal are 90 degrees apart, which gives 0; 110 degrees means a
  // climb of 20.
  return groundHit_ ? Angle(heading, groundHit_->normal) - 90 : 0;
}

void kThirdPersonMotor::DisableGravityAndCollision() {
  rigidbody_->useGravity = false;
  rigidbody_->SetVelocity(Vec3(0));
  capsule_->isTrigger = true;
}

void kThirdPersonMotor::EnableGravityAndCollision() {
  rigidbody_->useGravity = true;
  capsule_->isTrigger = false;
}

void kThirdPersonMotor::StartFloating() {
  if (isFloating) return;
  freeSpeed.walkByDefault = false;
  rigidbody_->useGravity = false;
  isFloating = true;
  lift_ = StartRoutine(Lift());
}

Routine kThirdPersonMotor::Lift() {
  const Vec3 from = Object().Position();
  const Vec3 to = from + kUp * floatAmount;
  for (float elapsed = 0; elapsed < floatDuration; elapsed += Clock::Delta()) {
    Object().SetPosition(Lerp(from, to, elapsed / floatDuration));
    co_await NextFrame();
  }
  // The loop ends short of the full height, so the exact end is set here. A duration of zero skips
  // the loop and lands here directly.
  Object().SetPosition(to);
  rigidbody_->freezePosition = {.y = true};
  rigidbody_->freezeRotation = FrozenAxes::All();
}

void kThirdPersonMotor::StopFloating() {
  if (!isFloating) return;
  // Has to stop before the height is released, or a rise still under way would go on and freeze it
  // again.
  lift_.Stop();
  isFloating = false;
  rigidbody_->useGravity = true;
  rigidbody_->freezePosition.y = false;
}

}  // namespace game
