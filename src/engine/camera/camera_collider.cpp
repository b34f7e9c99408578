/*
 * Shortens the line from the subject to the camera until scenery no longer cuts it. The pull is
 * kept from frame to frame and eased toward what is needed now, at one speed inward and another
 * outward.
 */
#include "engine/camera/camera_collider.h"

#include "engine/content/schema.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

const Registered<CameraCollider> registered;

}  // namespace

float FreeDistance(Vec3 from, Vec3 to, float radius, LayerMask layers) {
  const float distance = glm::distance(from, to);
  for (const RayHit& hit : Physics::SphereCastAll({from, to - from}, radius, distance, {layers, Triggers::Ignore})) {
    if (!hit.collider->AttachedBody()) return hit.distance;
  }
  return distance;
}

void CameraCollider::Describe(Schema<CameraCollider>& schema) {
  using Self = CameraCollider;
  schema.Fields<&Self::obstacles, &Self::cameraRadius, &Self::minimumDistance, &Self::damping,
                &Self::dampingWhenHidden>();
}

void CameraCollider::AfterStage(const VirtualCamera& camera, CameraStage stage, CameraShot& shot, float dt) {
  // At this stage the position is settled but the aim is not, so the camera still turns to its
  // target from the place it is pulled to.
  if (stage != CameraStage::Body) return;
  const std::optional<Vec3> subject = camera.Subject();
  if (!subject || std::isinf(dt)) pull_ = 0;
  if (!subject) return;

  const float distance = glm::distance(*subject, shot.position);
  const float most = std::max(0.0f, distance - minimumDistance);
  // With the camera 5 away and 3 of that free, 2 is needed; most keeps the minimum distance.
  const float needed = std::min(most, distance - FreeDistance(*subject, shot.position, cameraRadius, obstacles));
  // The cap is applied again because the old pull may be too long for a distance that has shrunk
  // since.
  pull_ = std::min(most, Lerp(pull_, needed, CatchUpShare(needed > pull_ ? dampingWhenHidden : damping, dt)));
  shot.position = MoveTowards(shot.position, *subject, pull_);
}

}  // namespace engine
