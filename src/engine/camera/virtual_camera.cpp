/*
 * Works out a virtual camera's shot in stages: position, then aim, then a final pass, with the
 * extensions called after each. The rig, or a ClearShot for its children, calls Update once a
 * frame. Damping state lives in tracked_ and watched_, and an infinite dt is the signal throughout
 * to drop it and jump to the target.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_rig.h"
#include "engine/content/schema.h"
#include "engine/device/screen.h"

namespace engine {
namespace {

const Registered<VirtualCamera> registered;

Vec3 CatchUpShares(Vec3 damping, float dt) {
  return {CatchUpShare(damping.x, dt), CatchUpShare(damping.y, dt), CatchUpShare(damping.z, dt)};
}

}  // namespace

// Independent of the frame rate: with a damping of 0.5, one step of 0.5 s leaves 0.01 of the way,
// and two of 0.25 s leave 0.1 * 0.1, the same. An infinite dt gives 1.
float CatchUpShare(float damping, float dt) { return damping > 0 ? Clamp01(1 - std::pow(0.01f, dt / damping)) : 1; }

void Framing::Describe(Schema<Framing>& schema) {
  using Self = Framing;
  schema.Fields<&Self::targetOffset, &Self::screenX, &Self::screenY, &Self::cameraDistance, &Self::damping,
                &Self::deadZone>();
}

void Trailing::Describe(Schema<Trailing>& schema) {
  schema.Fields<&Trailing::offset, &Trailing::damping, &Trailing::turnsWithTarget>();
}

void VirtualCamera::Describe(Schema<VirtualCamera>& schema) {
  using Self = VirtualCamera;
  schema.Fields<&Self::priority, &Self::fieldOfView, &Self::blendTime, &Self::follow, &Self::framing, &Self::trailing,
                &Self::lookAt, &Self::lookOffset, &Self::lookDamping>();
}

std::optional<Vec3> VirtualCamera::Subject() const {
  // These are the targets' present positions, not the damped ones.
  if (lookAt) return lookAt->Position() + lookOffset;
  if (follow) return follow->Position() + (framing ? framing->targetOffset : Vec3(0));
  return std::nullopt;
}

void VirtualCamera::OnEnable() {
  // The damped points date from before it was disabled, and easing on from them would sweep the
  // view across.
  Snap();
  CameraRig::Current().Add(*this);
}

void VirtualCamera::OnDisable() { CameraRig::Current().Remove(*this); }

// A shot that is not a number is left out, and the damping starts again from the next sound one.
void VirtualCamera::Update(float dt) {
  // A new target is jumped to; the brain's blend is for changes between cameras, not within one.
  const bool retargeted = followed_ != follow || lookedAt_ != lookAt;
  followed_ = follow;
  lookedAt_ = lookAt;
  if (fresh_ || retargeted) dt = std::numeric_limits<float>::infinity();

  CameraShot shot = FrameShot(dt);
  Extend(CameraStage::Finalize, shot, dt);
  // The sum is not finite if any part is not. Then shot_ keeps the last good shot, and fresh_
  // makes the next update overwrite damped points that may be spoilt.
  fresh_ = !IsFinite(shot.position + shot.fieldOfView) || !IsFinite(shot.rotation);
  if (!fresh_) shot_ = shot;
}

CameraShot VirtualCamera::FrameShot(float dt) {
  CameraShot shot{Object().Position(), Object().Rotation(), std::clamp(fieldOfView, 1.0f, 179.0f)};
  if (follow) shot.position = framing ? FramedPosition(shot, dt) : TrailedPosition(dt);
  // Extensions may move the camera here, so this has to come before the aim is taken from its
  // position.
  Extend(CameraStage::Body, shot, dt);
  if (lookAt) {
    const Vec3 target = lookAt->Position() + lookOffset;
    watched_ = std::isinf(dt) ? target : Lerp(watched_, target, CatchUpShare(lookDamping, dt));
    // A target right at the camera gives no direction, so the rotation is left as it is.
    if (Normalized(watched_ - shot.position) != Vec3(0)) shot.rotation = LookRotation(watched_ - shot.position);
  }
  Extend(CameraStage::Aim, shot, dt);
  return shot;
}

// Only the target's motion is damped, so a zoom or a pan goes exactly as the game drives it.
// NOLINTBEGIN(bugprone-unchecked-optional-access): called only with a framing.
Vec3 VirtualCamera::FramedPosition(const CameraShot& shot, float dt) {
  const Vec3 target = follow->Position() + framing->targetOffset;
  // The height seen at the target's distance: 10 away at 60 degrees it is about 11.5.
  const float viewHeight = 2 * framing->cameraDistance * std::tan(glm::radians(shot.fieldOfView) / 2);
  const Vec2 view(viewHeight * Screen::Aspect(), viewHeight);
  if (std::isinf(dt)) tracked_ = target;

  const Vec3 lag = glm::conjugate(shot.rotation) * (target - tracked_);
  // Half the dead zone to each side, and none in depth.
  const Vec3 free = glm::abs(Vec3(framing->deadZone * view / 2.0f, 0));
  // Only the part of the lag beyond the dead zone is caught up: with a lag of 3 and 1 free, 2 is
  // damped.
  tracked_ += shot.rotation * ((lag - glm::clamp(lag, -free, free)) * CatchUpShares(framing->damping, dt));
  // For screenX 0.25 this is -0.25, so the camera moves right by a quarter of the view and the
  // target appears left of centre. The y term is reversed because screenY counts from the top.
  const Vec2 offCentre(framing->screenX - 0.5f, 0.5f - framing->screenY);
  return tracked_ - shot.rotation * Vec3(offCentre * view, framing->cameraDistance);
}
// NOLINTEND(bugprone-unchecked-optional-access)

Vec3 VirtualCamera::TrailedPosition(float dt) {
  // Only the yaw is taken, so a target that pitches or rolls does not tilt the offset.
  const Quat axes = trailing.turnsWithTarget ? FromYaw(YawOf(follow->Forward())) : Quat();
  const Vec3 target = follow->Position() + axes * trailing.offset;
  if (std::isinf(dt)) tracked_ = target;
  // The lag is turned into the offset's axes, damped on each, and turned back.
  tracked_ += axes * ((glm::conjugate(axes) * (target - tracked_)) * CatchUpShares(trailing.damping, dt));
  return tracked_;
}

void VirtualCamera::Extend(CameraStage stage, CameraShot& shot, float dt) {
  for (const Ref<CameraExtension>& extension : Object().GetComponents<CameraExtension>()) {
    if (extension->IsEnabled()) Guarded(extension, [&] { extension->AfterStage(*this, stage, shot, dt); });
  }
}

}  // namespace engine
