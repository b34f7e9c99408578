/*
 * Turns a camera's pose and lens into matrices, a frustum and conversions between world and
 * screen. The conversions work straight from the pose and FocalLength rather than through the
 * matrices, so a change to the projection has to be made in both. Enabled cameras enter a shared
 * list, from which Main picks.
 */
#include "engine/camera/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/lifetime/per_run.h"
#include "engine/content/schema.h"
#include "engine/device/screen.h"

namespace engine {
namespace {

const Registered<Camera> registered;
PerRun<std::vector<Ref<Camera>>> enabledCameras;

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
  using Self = Camera;
  schema.Fields<&Self::fieldOfView, &Self::nearClip, &Self::farClip, &Self::depth, &Self::fillsScreen,
                &Self::cullingMask>();
}

Ref<Camera> Camera::Main() {
  Ref<Camera> main;
  for (const Ref<Camera>& camera : *enabledCameras) {
    // On equal depth the camera enabled later wins, as the list is in order of enabling.
    if (camera->fillsScreen && (!main || camera->depth >= main->depth)) main = camera;
  }
  return main;
}

Mat4 Camera::View() const {
  // The translation acts on a point first, then the inverse rotation; for a unit quaternion the
  // conjugate is that inverse.
  return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::Projection(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Frustum Camera::ViewFrustum() const { return Frustum(Projection(Screen::Aspect()) * View()); }

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 seen = Object().InverseTransformDirection(point - Object().Position());
  // Keeps the divisor away from zero for a point level with the camera, without losing the sign
  // that tells front from back.
  const float ahead = std::copysign(std::max(std::abs(seen.z), 1e-6f), seen.z);
  return {Screen::Size() / 2.0f + Vec2(seen) * FocalLength() / ahead, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  // Undoes WorldToScreen: the sideways shift per metre ahead, which is then scaled by the depth in
  // z.
  const Vec2 slope = (Vec2(point) - Screen::Size() / 2.0f) / FocalLength();
  return Object().Position() + Object().TransformDirection(Vec3(slope, 1) * point.z);
}

Ray Camera::ScreenToRay(Vec2 point) const {
  return {Object().Position(), Normalized(ScreenToWorld({point, 1}) - Object().Position())};
}

void Camera::OnEnable() { enabledCameras->emplace_back(this); }

void Camera::OnDisable() { std::erase(*enabledCameras, this); }

// With a height of 1000 and a field of view of 90 degrees this is 500 / tan(45°) = 500.
float Camera::FocalLength() const { return Screen::Size().y / 2 / std::tan(glm::radians(fieldOfView) / 2); }

}  // namespace engine
