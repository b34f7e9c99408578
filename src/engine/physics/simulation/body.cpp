/*
 * Carries a rigidbody's motion from step to step, between its transform and Bullet's solver. In a
 * step BeginStep takes in what the game changed, Accelerate sets the speeds, LoadSolver copies
 * them into `solved`, and Advance reads the solved speeds back and moves `current_`. Outside the
 * step Show puts a blend of `previous_` and `current_` on the transform and RememberShown notes
 * what it then says. A transform that later differs from `shown_` has been teleported.
 */
#include "engine/physics/simulation/body.h"

#include <LinearMath/btTransformUtil.h>

namespace engine::simulation {
namespace {

constexpr float kMaxSpeed = 300;
constexpr float kMaxSpin = 20;
constexpr float kRestingSpeed = 0.03f;
constexpr float kRestingSpin = 0.1f;

Vec3 SpinBetween(Quat from, Quat to, float dt) {
  const Quat turn = to * glm::conjugate(from);
  // For a small turn, twice the vector part is the axis times the angle. The sign of w picks the
  // shorter way round, as a quaternion and its negative are the same rotation. A turn of 0.1
  // radians in 0.02 seconds gives about 5.
  return Vec3(turn.x, turn.y, turn.z) * std::copysign(2.0f, turn.w) / dt;
}

}  // namespace

Body::Body(Rigidbody& owner) : owner(owner), solved(0, nullptr, nullptr) {}

Pose Body::TruePose() const {
  const SceneObject& object = owner.Object();
  // The transform may hold only a blend, so `current_` is the truth unless the body is inactive or
  // game code has changed the transform since. Position and rotation are judged apart.
  const bool away = !owner.IsActiveAndEnabled();
  return {away || WasMoved() ? object.Position() : current_.position,
          away || WasTurned() ? object.Rotation() : current_.rotation};
}

void Body::Wake() {
  asleep_ = false;
  // A count of 1 is not stirring, so a body that is merely woken does not keep its neighbours
  // awake in turn. A 0 stays 0.
  restingSteps_ = std::min(restingSteps_, 1);
}

void Body::Sleep() {
  asleep_ = true;
  // BeginStep takes any speed left on a sleeper for a push and would wake it again.
  velocity = spin = Vec3(0);
}

// As if it were one even box round all its solid shapes.
void Body::Weigh() {
  const Mat4 toBody = glm::inverse(Compose(owner.Object().Position(), owner.Object().Rotation(), Vec3(1)));
  Bounds all;
  for (const Shape* shape : shapes) {
    if (shape->collider.isTrigger) continue;
    const SceneObject& object = shape->collider.Object();
    const Vec3 centre = object.Position() + object.TransformDirection(shape->form.centre);
    all.Add(shape->localBounds.Transformed(toBody * Compose(centre, object.Rotation(), Vec3(1))));
  }
  // With no solid shape it weighs like a cube of side 1, which gives the default inertia of 1/6.
  if (all.IsEmpty()) all = Bounds::Around(Vec3(0), Vec3(1));
  // No side counts as shorter than 0.05, so a flat or thin body keeps some inertia about each
  // axis.
  const Vec3 squares = glm::max(all.Size() * all.Size(), 0.0025f);
  centre_ = all.Center();
  // A box of 1 by 2 by 1 has the squares 1, 4 and 1, so 5/12 about x and z and 2/12 about y.
  inertiaPerMass_ = Vec3(squares.y + squares.z, squares.x + squares.z, squares.x + squares.y) / 12.0f;
  Wake();
}

void Body::StartFromTransform() {
  RememberShown();
  previous_ = current_ = shown_;
  moved_ = false;
  shownBlend_ = 1;
  targetPosition.reset();
  targetRotation.reset();
  Wake();
}

// Rounding must not count: game code copies a pose back onto the transform that it came from.
bool Body::WasMoved() const {
  const Vec3 shift = owner.Object().Position() - shown_.position;
  // This is a squared length: shifts up to 0.00001 are taken for rounding.
  return glm::dot(shift, shift) > 1e-10f;
}

bool Body::WasTurned() const {
  const Quat turn = owner.Object().Rotation() * glm::conjugate(shown_.rotation);
  return turn.x * turn.x + turn.y * turn.y + turn.z * turn.z > 1e-11f;
}

void Body::NoticeTeleport(bool inStep) {
  const bool moved = WasMoved();
  const bool turned = WasTurned();
  // `previous_` jumps along, or Show would draw the body sliding across the gap.
  if (moved) previous_.position = current_.position = shown_.position = owner.Object().Position();
  if (turned) {
    current_.rotation = shown_.rotation = owner.Object().Rotation();
    // A character that steers itself step by step turns as smoothly as it moves.
    if (inStep && !owner.isKinematic) {
      // `previous_` keeps the old rotation here, so that Show blends the turn.
      moved_ = true;
    } else {
      previous_.rotation = current_.rotation;
    }
  }
  if (moved || turned) {
    Wake();
    restingSteps_ = 0;
  }
}

void Body::Show(float blend) {
  // A body that has stopped is written once more at its end pose and then left alone.
  if (!moved_ && shownBlend_ == 1) return;
  shownBlend_ = moved_ ? blend : 1;
  const bool whole = shownBlend_ == 1;
  owner.Object().SetPose(whole ? current_.position : Lerp(previous_.position, current_.position, blend),
                         whole ? current_.rotation : Slerp(previous_.rotation, current_.rotation, blend));
}

void Body::RememberShown() {
  shown_ = {owner.Object().Position(), owner.Object().Rotation()};
  // A kinematic body without a move under way is wherever its transform says, even by shifts too
  // small for WasMoved.
  if (!moved_ && owner.isKinematic) previous_ = current_ = shown_;
}

void Body::BeginStep() {
  previous_ = current_;
  moved_ = false;
  NoticeTeleport(true);

  // Each axis counts 1 for free movement and 2 for free turning, so the sums 0 to 3 tell all four
  // cases apart in one vector.
  const Vec3 freedom = owner.freezePosition.Freedom() + 2.0f * owner.freezeRotation.Freedom();
  const bool freed = std::exchange(hadFreedom_, freedom) != freedom;
  const bool dropped = std::exchange(hadGravity_, owner.useGravity) != owner.useGravity;
  const bool pushed = velocity != Vec3(0) || spin != Vec3(0) || velocityChange != Vec3(0);
  if (asleep_ && (freed || dropped || pushed || owner.isKinematic)) Wake();
  // Other bodies jump to their targets here, before the solving. A kinematic one keeps them for
  // AimAtTargets, and Advance completes the move.
  if (!owner.isKinematic && (targetPosition || targetRotation)) {
    TakeTargets();
    Show(1);
  }
}

void Body::TakeTargets() {
  current_ = {targetPosition.value_or(current_.position), targetRotation.value_or(current_.rotation)};
  targetPosition.reset();
  targetRotation.reset();
  moved_ = true;
  Wake();
  restingSteps_ = 0;
}

void Body::AimAtTargets(float dt) {
  // The speed that covers the whole way in this one step, so that the solver sees it push: 0.1 in
  // 0.02 seconds is 5.
  velocity = (targetPosition.value_or(current_.position) - current_.position) / dt;
  spin = targetRotation ? SpinBetween(current_.rotation, *targetRotation, dt) : Vec3(0);
  if (targetPosition || targetRotation) restingSteps_ = 0;
}

void Body::Accelerate(Vec3 gravity, float dt) {
  // Emptied before the returns, so that a kinematic body does not save up forces for later.
  const Vec3 change = std::exchange(velocityChange, Vec3(0));
  if (owner.isKinematic) return AimAtTargets(dt);
  if (asleep_) return;
  velocity += change + (owner.useGravity ? gravity * dt : Vec3(0));
  velocity = ClampLength(velocity * owner.freezePosition.Freedom() * (1 - Clamp01(owner.drag * dt)), kMaxSpeed);
  spin = ClampLength(spin * owner.freezeRotation.Freedom() * (1 - Clamp01(owner.angularDrag * dt)), kMaxSpin);
}

void Body::LoadSolver() {
  // Bullet takes a mass of 0 as immovable, which here holds for sleeping bodies as well as
  // kinematic ones.
  const float mass = IsSimulated() ? Mass() : 0;
  const Vec3 turning = owner.freezeRotation.Freedom();
  solved.setLinearFactor(ToBullet(owner.freezePosition.Freedom()));
  solved.setAngularFactor(ToBullet(turning));
  solved.setMassProps(mass, ToBullet(turning == Vec3(0) ? Vec3(0) : inertiaPerMass_ * mass));
  solved.setCollisionFlags(mass > 0 ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
  solved.setFlags(0);
  solved.setLinearVelocity(ToBullet(velocity));
  solved.setAngularVelocity(ToBullet(spin));
  solved.setCenterOfMassTransform(ToBullet(Pose{current_ * centre_, current_.rotation}));
  // Bullet's solver keeps the index of its own copy of the body here; -1 means that it has none
  // yet.
  solved.setCompanionId(-1);
}

void Body::Advance(float dt) {
  if (!IsSimulated()) {
    restingSteps_ = std::min(restingSteps_ + 1, kStepsBeforeSleep);
    if (owner.isKinematic && (targetPosition || targetRotation)) TakeTargets();
    return;
  }
  // The solver has also shifted it out of whatever it overlapped.
  const Vec3 shift = FromBullet(solved.getWorldTransform().getOrigin()) - current_ * centre_;
  btTransform ahead;
  btTransformUtil::integrateTransform(solved.getWorldTransform(), solved.getLinearVelocity(),
                                      solved.getAngularVelocity(), dt, ahead);
  const bool turns = owner.freezeRotation.Freedom() != Vec3(0);
  const Quat rotation = turns ? glm::normalize(FromBullet(ahead.getRotation())) : current_.rotation;
  velocity = FromBullet(solved.getLinearVelocity());
  spin = FromBullet(solved.getAngularVelocity());
  const Vec3 travel = shift + velocity * dt;
  // A result that is not finite is dropped before it reaches `current_`: the body stays at its
  // last pose, and Sleep clears the speeds.
  if (!IsFinite(travel + spin) || !IsFinite(rotation)) return Sleep();

  // The travel is that of the centre of mass, and the bracket adds what turning about it does to
  // the origin. With the centre 1 along x, half a turn about y shifts the origin by 2.
  current_ = {current_.position + travel + (current_.rotation * centre_ - rotation * centre_), rotation};
  moved_ = true;
  // Measured by the travel, which includes the solver's shift, so a body still being pushed out of
  // an overlap does not count as resting.
  const bool resting = glm::length(travel) < kRestingSpeed * dt && glm::length(spin) < kRestingSpin;
  restingSteps_ = resting ? std::min(restingSteps_ + 1, kStepsBeforeSleep) : 0;
}

}  // namespace engine::simulation
