/*
 * Carries a level's prank item from the child's hand to its target. ActivateObjectInHand hangs the
 * item on handBone, ThrowObject turns the child and finishes a gift on the spot, and for other
 * tasks OnThrowEvent lets go and starts Fly. Fly picks a physics-driven or a scripted arc and then
 * calls Land. Both endings notify GameStates::TargetReached. Target, angle and landing behaviour
 * come from the current task.
 */
#include "game/player/throw_controller.h"

#include "engine/device/device.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/effects/trail_renderer.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"

namespace game {
namespace {

// LaunchVelocity solves its arc for this downward acceleration. FlyBallistic leaves the falling to
// the rigidbody, so the item meets the target only if the physics engine's gravity is the same.
constexpr float kAimedGravity = 8;

const Registered<ThrowController> registered;

Throwables& Task() { return LevelsManager::Instance().curLevel->CurTaskObj(); }

}  // namespace

// The straight line at this angle passes `drop` above the target, and gravity has to pull the item
// down by just that much on the way. Four units over level ground at 45 degrees give slope 1, drop
// 4 and a level speed of sqrt(8 * 16 / 8) = 4, with 4 upwards as well, so the flight takes one
// second.
std::optional<Vec3> LaunchVelocity(Vec3 from, Vec3 to, float angle) {
  const Vec3 across = Flat(to - from);
  const float range = glm::length(across);
  // Straight above or below there is no direction to take, and across / range would divide by
  // zero.
  if (range == 0) return Vec3(0);
  const float slope = std::tan(glm::radians(angle));
  const float drop = range * slope - (to.y - from.y);
  if (drop <= 0) return std::nullopt;
  return (across / range + kUp * slope) * std::sqrt(kAimedGravity * range * range / (2 * drop));
}

void ThrowController::Describe(Schema<ThrowController>& schema) {
  schema.RequiredFields<&ThrowController::handBone>();
  schema.Fields<&ThrowController::gravity>();
}

void ThrowController::OnEnable() {
  using Self = ThrowController;
  WhileEnabled(LevelsManager::PlayerCollectEvent, &Self::ActivateObjectInHand);
  WhileEnabled(LevelsManager::PlayerThrowEvent, &Self::ThrowObject);
  WhileEnabled(LevelsManager::HulkIntroStart, &Self::DisableInHandObject);
  WhileEnabled(LevelsManager::HulkIntroEnd, &Self::EnableInHandObject);
  WhileEnabled(LevelsManager::PlayerInteractedEnvStart, &Self::DisableInHandObject);
  WhileEnabled(LevelsManager::PlayerInteractedEnvEnd, &Self::EnableInHandObject);
}

void ThrowController::ActivateObjectInHand() {
  throwObject = Instantiate("Throwables/" + EnumName(Task().objectType), handBone);
}

// A released item no longer has handBone as its parent, so these events leave it alone in flight.
void ThrowController::DisableInHandObject() {
  if (IsItemInHand()) throwObject->SetActive(false);
}

void ThrowController::EnableInHandObject() {
  if (IsItemInHand()) throwObject->SetActive(true);
}

void ThrowController::ThrowObject() {
  const Throwables& task = Task();
  task.throwTarget->Object().SetActive(false);
  Object().LookAt(Object().Position() + Flat(task.throwTarget->Position() - Object().Position()));
  if (task.taskType != LevelType::Give && task.taskType != LevelType::MiniGame) return;
  // Emptying throwObject makes IsItemInHand false, so a throw event from the clip does nothing
  // after a gift.
  SetActiveIfSet(std::exchange(throwObject, nullptr), false);
  LevelsManager::NotifySubscribers(GameStates::TargetReached);
}

void ThrowController::OnThrowEvent() {
  // A cut-scene's actor may play the throw while the child waits hidden with the item; nothing is thrown then.
  if (!IsItemInHand() || !Object().IsActive()) return;
  // Without this the item would keep following the hand, and a second event would throw it again.
  throwObject->SetParent(nullptr);
  if (const auto streak = throwObject->GetComponentInChildren<TrailRenderer>()) streak->emitting = true;
  SoundManager::Instance().PlaySoundEffect(SoundNames::Throw);
  Instantiate("Effects/Impact", Task().throwTarget->Position());
  // As the item's routine it goes on even if the child is caught, and hidden, meanwhile.
  throwObject->GetComponent<Rigidbody>()->StartRoutine(Fly());
}

// The arc is worked out from the hand. From the child's feet it would pass an arm's height over the target.
Routine ThrowController::Fly() {
  const Vec3 target = Task().throwTarget->Position();
  if (const std::optional<Vec3> velocity = LaunchVelocity(throwObject->Position(), target, Task().throwAngle)) {
    co_await FlyBallistic(target, *velocity);
  } else {
    co_await FlyKinematic(target);
  }
  Land();
}

Routine ThrowController::FlyBallistic(Vec3 target, Vec3 velocity) {
  const Vec3 across = Flat(target - throwObject->Position());
  const float duration = glm::length(across) / glm::length(Flat(velocity));
  throwObject->LookAt(Flat(target));
  const Quat initial = throwObject->Rotation();
  const Ref<Rigidbody> body = SetItemFree(true);
  body->SetVelocity(velocity);
  for (float elapsed = 0; elapsed < duration; elapsed += Clock::Delta()) {
    if (Task().followOrientation) body->MoveRotation(LookRotation(body->Velocity()) * initial);
    co_await NextFrame();
  }
}

// A throw over level ground, tipped until its end lies on the target.
Routine ThrowController::FlyKinematic(Vec3 target) {
  const Vec3 start = throwObject->Position();
  const float range = glm::distance(start, target);
  const float angle = Task().throwAngle;
  // From the level-ground range, speed * speed * Sin(2 * angle) / gravity, so the angle must lie
  // between 0 and 90 degrees. Range 9.81 at 45 degrees gives speed 9.81 and a duration of about
  // 1.41 s.
  const float speed = std::sqrt(range * gravity / Sin(2 * angle));
  const float duration = range / (speed * Cos(angle));
  SetItemFree(false);
  // TransformDirection below goes by this rotation: local z runs to the target, and local y bends
  // the arc.
  throwObject->LookAt(target);
  for (float t = 0; t < duration; t += Clock::Delta()) {
    const Vec3 flown(0, speed * Sin(angle) * t - gravity * t * t / 2, speed * Cos(angle) * t);
    throwObject->SetPosition(start + throwObject->TransformDirection(flown));
    co_await NextFrame();
  }
  // The last frame of the loop falls short of the end.
  throwObject->SetPosition(target);
}

void ThrowController::Land() {
  const Throwables& task = Task();
  if (task.throwObjOff) throwObject->SetActive(false);
  SetItemFree(task.simulatePhysics);
  if (task.simulatePhysics) {
    // Not before: nothing on the way may turn it from its target.
    for (const Ref<Collider>& collider : throwObject->GetComponents<Collider>()) collider->SetEnabled(true);
  } else {
    // ThrowObject switched the target itself off, and a child of it would be hidden too.
    throwObject->SetParent(task.throwTarget->Object().Parent());
  }
  LevelsManager::NotifySubscribers(GameStates::TargetReached);
  Device::Vibrate(Haptic::Medium);
}

Ref<Rigidbody> ThrowController::SetItemFree(bool free) {
  const Ref<Rigidbody> body = throwObject->GetComponent<Rigidbody>();
  body->isKinematic = !free;
  body->useGravity = free;
  return body;
}

}  // namespace game
