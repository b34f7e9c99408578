/*
 * Drives the controller on the same object from the engine's callbacks. Each frame reads the
 * stick, updates the move direction and then the animator; each step checks the ground before it
 * moves and turns the body. Moves of the rig's animator are passed on for root motion.
 */
#include "game/player/movement/k_third_person_input.h"

#include "game/player/movement/k_third_person_controller.h"

namespace game {

const Registered<kThirdPersonInput> registered;

void kThirdPersonInput::Describe(Schema<kThirdPersonInput>& schema) {
  using Self = kThirdPersonInput;
  schema.Fields<&Self::stick, &Self::cameraMain, &Self::referenceDirectionTransform, &Self::lockInput>();
}

void kThirdPersonInput::SetLockInput(bool value) {
  lockInput = value;
  // MoveInput no longer runs under the lock, so the last stick position would go on steering the
  // child.
  if (value) cc->input = Vec3(0);
}

void kThirdPersonInput::OnCreate() { InitilizeController(); }

void kThirdPersonInput::InitilizeController() {
  cc = GetComponent<kThirdPersonController>();
  cc->Init();
}

void kThirdPersonInput::OnEnable() {
  if (const Ref<Animator> animator = Object().GetComponentInChildren<Animator>(Include::Hidden))
    WhileEnabled(animator->Moved, &kThirdPersonInput::OnAnimatorMove);
}

// With nobody steering it the child would glide on, and it would set off by itself when it is steered again.
void kThirdPersonInput::OnDisable() {
  if (!cc) return;
  cc->input = cc->inputSmooth = cc->moveDirection = Vec3(0);
  if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) body->SetVelocity(Vec3(0));
}

void kThirdPersonInput::OnStep(float) {
  onFixedUpdate.Raise();
  // Comes first because it settles isGrounded and stopMove, which the movement below reads.
  cc->UpdateMotor();
  cc->ControlLocomotionType();
  cc->ControlRotationType();
}

void kThirdPersonInput::OnFrame(float) {
  onUpdate.Raise();
  InputHandle();
  cc->UpdateAnimator();
}

void kThirdPersonInput::OnAnimatorMove() {
  onAnimatorMove.Raise();
  cc->ControlAnimatorRootMotion();
}

void kThirdPersonInput::InputHandle() {
  if (!lockInput) MoveInput();
  // Runs under the lock too, so that moveDirection can fade to zero once the input is cleared.
  CameraInput();
}

void kThirdPersonInput::MoveInput() {
  if (stick) cc->input = {stick->Horizontal(), 0, stick->Vertical()};
}

void kThirdPersonInput::CameraInput() {
  if (referenceDirectionTransform) {
    cc->rotateTarget = referenceDirectionTransform;
    return cc->UpdateMoveDirection(referenceDirectionTransform);
  }
  // The camera is looked up only while none is known. Until one is found, moveDirection keeps its
  // last value.
  if (!cameraMain) {
    cameraMain = Camera::Main();
    if (!cameraMain) return Log::Info("Missing a Camera with the tag MainCamera, please add one.");
    cc->rotateTarget = cameraMain->Object();
  }
  cc->UpdateMoveDirection(cameraMain->Object());
}

}  // namespace game
