/*
 * Chooses among child cameras by how freely each sees its subject. On each frame FrameShot updates
 * the active children, ranks them by QualityOf and then priority, and passes on the shot of the
 * chosen one. A choice is held for minDuration unless its camera goes inactive or the shot starts
 * afresh.
 */
#include "engine/camera/clear_shot.h"

#include "engine/camera/camera_collider.h"
#include "engine/content/schema.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

const Registered<ClearShot> registered;

/// Half the width of what must be seen: a figure beside the line of sight can still hide an arm or a leg.
constexpr float kScreenRadius = 0.2f;

/// How far from `from` towards `to` the first trigger of those layers lies.
float UnscreenedDistance(Vec3 from, Vec3 to, LayerMask screens) {
  const float distance = glm::distance(from, to);
  float nearest = distance;
  // Without layers or without a length there is nothing to cast along.
  if (screens.bits == 0 || distance <= 0) return distance;
  for (const RayHit& hit :
       Physics::SphereCastAll({from, to - from}, kScreenRadius, distance, {screens, Triggers::Hit})) {
    // Solid colliders on these layers are passed over; only triggers count as screens.
    if (hit.collider->isTrigger) nearest = std::min(nearest, hit.distance);
  }
  return nearest;
}

}  // namespace

void ClearShot::Describe(Schema<ClearShot>& schema) {
  schema.Extends<VirtualCamera>();
  schema.Fields<&ClearShot::obstacles, &ClearShot::screens, &ClearShot::minDuration>();
}

std::vector<Ref<VirtualCamera>> ClearShot::ChildCameras() const {
  std::vector<Ref<VirtualCamera>> cameras;
  for (const auto& child : Object().OwnedChildren()) {
    if (const Ref<VirtualCamera> camera = child->GetComponent<VirtualCamera>()) cameras.push_back(camera);
  }
  return cameras;
}

CameraShot ClearShot::FrameShot(float dt) {
  Ref<VirtualCamera> best;
  std::pair<float, int> bestRank;
  for (const Ref<VirtualCamera>& camera : ChildCameras()) {
    if (!camera->IsActiveAndEnabled()) continue;
    // Every active child is updated, not just the live one, because the ranking reads its current
    // shot.
    camera->Update(dt);
    const std::pair rank(QualityOf(*camera), camera->priority);
    // Pairs compare quality first and priority second; a full tie keeps the earlier child.
    if (best && rank <= bestRank) continue;
    best = camera;
    bestRank = rank;
  }
  liveFor_ += dt;
  const bool mayChange = !live_ || !live_->IsActiveAndEnabled() || liveFor_ >= minDuration;
  // An infinite dt also makes liveFor_ infinite. Passing here even with the same choice sets it
  // back to 0, or minDuration would no longer hold.
  if (mayChange && (best != live_ || std::isinf(dt))) {
    live_ = best;
    liveFor_ = 0;
  }
  // With no active child it acts as an ordinary virtual camera.
  return live_ ? live_->CurrentShot() : VirtualCamera::FrameShot(dt);
}

float ClearShot::QualityOf(const VirtualCamera& camera) const {
  const std::optional<Vec3> subject = camera.Subject();
  if (!subject) return 1;
  const Vec3 eye = camera.CurrentShot().position;
  const float distance = glm::distance(*subject, eye);
  const float free = std::min(FreeDistance(*subject, eye, 0, obstacles), UnscreenedDistance(*subject, eye, screens));
  // A blocked view stays below one half: 2 free of 8 gives 0.125. So it ranks under a view that a
  // collider had to move, at 0.75, and a clear one, at 1.
  if (free < distance) return free / distance / 2;
  const Ref<CameraCollider> collider = camera.GetComponent<CameraCollider>();
  return collider && collider->HasDisplacedCamera() ? 0.75f : 1;
}

}  // namespace engine
