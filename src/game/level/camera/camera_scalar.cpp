/*
 * Scales the camera's field of view once at the start, and gives the same factor to a CameraBrain
 * beside it, if there is one.
 */
#include "game/level/camera/camera_scalar.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/device/screen.h"

namespace game {

const Registered<CameraScalar> registered;

void CameraScalar::Describe(Schema<CameraScalar>& schema) { schema.RequiredFields<&CameraScalar::camera>(); }

float CameraScalar::curRatio() { return Screen::Aspect(); }

void CameraScalar::OnStart() {
  // An aspect of 0.45 gives 0.5625 / 0.45 = 1.25, so 60 degrees become 75.
  camera->fieldOfView *= deltaRatio();
  if (const Ref<CameraBrain> brain = camera->GetComponent<CameraBrain>()) brain->fieldOfViewScale = deltaRatio();
}

}  // namespace game
