#include "engine/camera/camera_brain.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_rig.h"
#include "engine/content/schema.h"

namespace engine {
namespace {

const Registered<CameraBrain> registered;

CameraShot Blend(const CameraShot& from, const CameraShot& to, float share) {
  // By yaw and pitch, which keeps the horizon level on the way.
  const Vec3 a = ToEuler(from.rotation);
  const Vec3 b = ToEuler(to.rotation);
  const Vec3 turn(DeltaAngle(a.x, b.x), DeltaAngle(a.y, b.y), DeltaAngle(a.z, b.z));
  return {Lerp(from.position, to.position, share), FromEuler(a + turn * share),
          Lerp(from.fieldOfView, to.fieldOfView, share)};
}

}  // namespace

void CameraBrain::Describe(Schema<CameraBrain>& schema) {
  schema.Fields<&CameraBrain::blendTime, &CameraBrain::blendEase, &CameraBrain::layers>();
}

void CameraBrain::OnEnable() {
  live_ = nullptr;
  shown_.reset();
  CameraRig::Current().Add(*this);
}

void CameraBrain::OnDisable() { CameraRig::Current().Remove(*this); }

void CameraBrain::Show(Ref<VirtualCamera> camera, Vec3 shake) {
  if (camera != live_) ChangeTo(camera);
  if (!live_) return;
  blended_ += Clock::RealDelta();
  if (outgoing_ && outgoing_->IsActiveAndEnabled()) from_ = outgoing_->CurrentShot();
  const CameraShot& to = live_->CurrentShot();
  shown_ = IsBlending() ? Blend(from_, to, Eased(blendEase, blended_ / blendLength_)) : to;

  Object().SetPose(shown_->position + shown_->rotation * shake, shown_->rotation);
  if (const Ref<Camera> lens = GetComponent<Camera>()) lens->fieldOfView = shown_->fieldOfView * fieldOfViewScale;
}

// The camera that is left goes on moving during the blend, unless it is gone or was itself only half reached.
void CameraBrain::ChangeTo(Ref<VirtualCamera> camera) {
  outgoing_ = IsBlending() || !live_ || !live_->IsActiveAndEnabled() ? nullptr : live_;
  from_ = shown_.value_or(CameraShot());
  blended_ = 0;
  blendLength_ = camera && shown_ ? camera->blendTime.value_or(blendTime) : 0;
  live_ = camera;
}

}  // namespace engine
