#pragma once

#include "engine/camera/camera.h"
#include "engine/ui/controls/joystick.h"
#include "game/core/prelude.h"

namespace game {

class kThirdPersonController;

/// Reads the joystick, and drives the controller on its object through each frame and step.
class kThirdPersonInput : public Component {
 public:
  static void Describe(Schema<kThirdPersonInput>& schema);

  /// Each comes before the controller's own work.
  Event<> onUpdate;
  Event<> onFixedUpdate;
  Event<> onAnimatorMove;

  Ref<Joystick> stick;
  Ref<kThirdPersonController> cc;
  Ref<Camera> cameraMain;
  Ref<Transform> referenceDirectionTransform;  ///< Stands in for the camera, if it is set.
  bool lockInput = false;

  void SetLockInput(bool value);

 protected:
  void OnCreate() override;
  void OnStep(float) override;
  void OnFrame(float) override;
  virtual void OnAnimatorMove();

  virtual void InitilizeController();
  virtual void InputHandle();
  virtual void MoveInput();
  virtual void CameraInput();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
