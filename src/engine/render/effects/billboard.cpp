/*
 * Late in the frame, gives the object the main camera's rotation, or just its yaw when upright,
 * and leaves the object alone while there is no main camera.
 */
#include "engine/render/effects/billboard.h"

#include "engine/camera/camera.h"
#include "engine/content/schema.h"

namespace engine {
namespace {

const Registered<Billboard> registered;

}  // namespace

void Billboard::Describe(Schema<Billboard>& schema) { schema.Fields<&Billboard::upright>(); }

void Billboard::OnLateFrame(float) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Quat rotation = camera->Object().Rotation();
  Object().SetRotation(upright ? FromYaw(ToEuler(rotation).y) : rotation);
}

}  // namespace engine
