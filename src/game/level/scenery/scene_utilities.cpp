#include "game/level/scenery/scene_utilities.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/device/screen.h"
#include "engine/render/renderer.h"

namespace game {

const Registered<BatchOnInstantiate, CameraScalar, RotateUIGlow, EnvironmentTest> registered;

void BatchOnInstantiate::Describe(Schema<BatchOnInstantiate>& schema) {
  schema.Fields<&BatchOnInstantiate::originalPosition, &BatchOnInstantiate::batchRoots>();
}

void BatchOnInstantiate::OnCreate() {
  for (const Ref<SceneObject>& root : batchRoots) CombineStill(*root);
}

void CameraScalar::Describe(Schema<CameraScalar>& schema) { schema.RequiredFields<&CameraScalar::camera>(); }

float CameraScalar::curRatio() { return Screen::Aspect(); }

void CameraScalar::OnStart() {
  camera->fieldOfView *= deltaRatio();
  if (const Ref<CameraBrain> brain = camera->GetComponent<CameraBrain>()) brain->fieldOfViewScale = deltaRatio();
}

void RotateUIGlow::Describe(Schema<RotateUIGlow>& schema) {
  schema.Fields<&RotateUIGlow::speed>();
  schema.Shorthand<&RotateUIGlow::speed>();
}

void EnvironmentTest::Describe(Schema<EnvironmentTest>& schema) {
  schema.RequiredFields<&EnvironmentTest::levelEnvironment>();
}

void EnvironmentTest::OnStart() {
  Log::Error("{}", levelEnvironment.LayoutName());
  Instantiate(levelEnvironment.LayoutName());
}

}  // namespace game
