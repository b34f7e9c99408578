/*
 * Joins the motor and the animator into one steerable child, and lets level events halt it or
 * change its pace. UpdateMoveDirection turns the smoothed stick into a world direction, which
 * ControlLocomotionType and ControlRotationType then use to move and turn the body. Pace switches
 * write into freeSpeed, and the motor eases its actual speed towards the new value.
 */
#include "game/player/movement/k_third_person_controller.h"

#include "game/level/levels_manager.h"
#include "game/player/movement/k_animator_parameters.h"

namespace game {

const Registered<kThirdPersonController> registered;

void kThirdPersonController::OnCreate() {
  // The first child keeps the place. A later one has to leave before the assignment below, or
  // Instance() would point at an object that is being destroyed.
  if (*instance_) return Object().Destroy();
  *instance_ = this;
}

void kThirdPersonController::OnEnable() {
  using Self = kThirdPersonController;
  // CheckSlopeLimit clears stopMove once the stick is pushed, but lockRotation stays set until
  // StartMovement.
  WhileEnabled(LevelsManager::PlayerThrowEvent, &Self::HaultMovement);
  WhileEnabled(LevelsManager::NextTask, &Self::StartMovement);
  WhileEnabled(LevelsManager::PlayerCollectEvent, &Self::StartRun);
  WhileEnabled(LevelsManager::PlayerDetected, &Self::StartRunDetect);
  // A child that was caught during its throw has to be able to turn again.
  WhileEnabled(LevelsManager::GadgetRevive, &Self::StartMovement);
  // A gift leaves the hand without a throw.
  WhileEnabled(LevelsManager::PlayerThrowEvent, [this] {
    if (animator_) animator_->SetBool(kAnimatorParameters::IsHolding, false);
  });
}

void kThirdPersonController::RunAt(float speed) {
  freeSpeed.walkByDefault = false;
  freeSpeed.runningSpeed = speed;
}

void kThirdPersonController::StartRun() { RunAt(3); }

void kThirdPersonController::StartHop() { RunAt(3.5f); }

void kThirdPersonController::StartRoll() { RunAt(3.5f); }

void kThirdPersonController::StartHulk() {
  RunAt(3.5f);
  // Read only while walkByDefault is set, which RunAt has just cleared.
  freeSpeed.walkSpeed = 2.2f;
  freeSpeed.sprintSpeed = 5;
}

void kThirdPersonController::StartRunDetect() {
  freeSpeed.walkByDefault = false;
  SetAnimatorStates(PlayerStates::Detected);
}

void kThirdPersonController::ControlAnimatorRootMotion() {
  if (!IsActiveAndEnabled()) return;
  // Only what the clip has travelled is taken over: power-ups lift the rig off the body.
  if (inputSmooth == Vec3(0)) {
    // The conjugate undoes the rig's present rotation, which leaves the turn added by the clip: a
    // root at 30 degrees over a rig at 20 turns the body by 10.
    const Quat turn = animator_->RootRotation() * glm::conjugate(animator_->Object().Rotation());
    Object().SetPose(Object().Position() + RootMotion(), glm::normalize(turn * Object().Rotation()));
  }
  // ControlLocomotionType makes the same call when root motion is off, so only one of the two
  // paths moves the body.
  if (useRootMotion) MoveCharacter(moveDirection);
}

void kThirdPersonController::ControlLocomotionType() {
  if (lockMovement) return;
  if (locomotionType == LocomotionType::OnlyStrafe) isStrafing = true;
  const kMovementSpeed& profile = locomotionType == LocomotionType::OnlyFree ? freeSpeed : ActiveProfile();
  SetControllerMoveSpeed(profile);
  SetAnimatorMoveSpeed(profile);
  if (!useRootMotion) MoveCharacter(moveDirection);
}

void kThirdPersonController::ControlRotationType() {
  const bool isIdle = input == Vec3(0);
  if (lockRotation || (isIdle && !ActiveProfile().rotateWithCamera)) return;
  // MoveCharacter smooths the input as well, so inputSmooth catches up faster while the child is
  // free to turn.
  SmoothInput();
  const bool facesAhead = (isStrafing && !(isSprinting && sprintOnlyFree)) || (freeSpeed.rotateWithCamera && isIdle);
  RotateToDirection(rotateTarget && facesAhead ? rotateTarget->Forward() : moveDirection);
}

void kThirdPersonController::UpdateMoveDirection(Ref<Transform> referenceTransform) {
  if (glm::length(input) <= 0.01f) {
    moveDirection = Lerp(moveDirection, Vec3(0), ActiveProfile().movementSmooth * Clock::Delta());
  } else if (referenceTransform && !rotateByWorld) {
    const Vec3 right = Flat(referenceTransform->Right());
    // Forward is derived from the flattened right vector, so a camera that looks down does not
    // shorten it.
    moveDirection = inputSmooth.x * right + inputSmooth.z * (FromYaw(-90) * right);
  } else {
    moveDirection = Flat(inputSmooth);
  }
}

void kThirdPersonController::Sprint(bool value) {
  StartRun();
  const bool canSprint = value && isGrounded && (!isStrafing || strafeSpeed.walkByDefault);
  // With continuous sprint a second call with true ends the sprint that the first began.
  isSprinting = canSprint && !(useContinuousSprint && isSprinting);
}

void kThirdPersonController::Jump() {
  // ControlJumpBehaviour counts this down and clears isJumping when it runs out.
  jumpCounter_ = jumpTimer;
  isJumping = true;
  const bool isStanding = glm::dot(input, input) < 0.1f;
  animator_->CrossFade(isStanding ? kAnimatorParameters::Jump : kAnimatorParameters::JumpMove,
                       isStanding ? 0.1f : 0.2f);
}

}  // namespace game
