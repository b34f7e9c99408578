#pragma once

#include "game/player/movement/k_third_person_animator.h"

namespace game {

/// The child's character controller. kThirdPersonInput drives it; the level and the power-ups switch its pace.
class kThirdPersonController : public kThirdPersonAnimator {
 public:
  /// Empty while there is no child.
  static Ref<kThirdPersonController> Instance() { return *instance_; }

  /// A halt holds only while the stick is let go.
  void HaultMovement() { stopMove = lockRotation = true; }
  void StartMovement() { stopMove = lockRotation = false; }

  void StartRun();
  void StartHop();
  void StartRoll();
  void StartHulk();
  void StartRidingUnicorn() { StartRun(); }
  void StartRidingHoverboard() { StartRun(); }
  void StartRunDetect();

  virtual void ControlAnimatorRootMotion();
  virtual void ControlLocomotionType();
  virtual void ControlRotationType();
  virtual void UpdateMoveDirection(Ref<Transform> referenceTransform);
  virtual void Sprint(bool value);
  virtual void Strafe() { isStrafing = !isStrafing; }
  virtual void Jump();

 private:
  void OnCreate() override;
  void OnEnable() override;

  void RunAt(float speed);

  static inline PerRun<Ref<kThirdPersonController>> instance_;
};

}  // namespace game
