/*
 * Gives minigames small helpers that work apart from each other: delayed destruction, following a
 * target, swapping and levelling cameras, and sending the player back. Each acts on its own engine
 * callback, apart from the camera swap, which waits for StartBlend.
 */
#include "game/minigames/utilities.h"

#include "engine/physics/collider.h"

namespace game::OmraTeam::Minigames {
namespace {

const Registered<SelfDestruct, AutoDestroy, SimpleFollow, CustomCameraBlender, CustomLockCameraY, kResetPosZ>
    registered;

constexpr int kHigh = 25;
constexpr int kLow = 5;

}  // namespace

void SelfDestruct::Describe(Schema<SelfDestruct>& schema) { schema.Fields<&SelfDestruct::selfdestruct_in>(); }

void SelfDestruct::OnStart() {
  if (selfdestruct_in != 0) Object().DestroyAfter(selfdestruct_in);
}

void AutoDestroy::Describe(Schema<AutoDestroy>& schema) {
  schema.Fields<&AutoDestroy::canDestroy, &AutoDestroy::time>();
}

void AutoDestroy::OnCollisionEnter(const Collision&) {
  if (canDestroy) Object().DestroyAfter(time);
}

void SimpleFollow::Describe(Schema<SimpleFollow>& schema) {
  using Self = SimpleFollow;
  schema.Fields<&Self::target, &Self::followSpeed, &Self::offset, &Self::snap>();
}

void SimpleFollow::OnStart() {
  // Starts on the target itself, without the offset. With `snap` off it then eases out to the
  // offset.
  if (target) Object().SetPosition(target->Position());
}

void SimpleFollow::OnFrame(float dt) {
  if (!target) return;
  const Vec3 goal = target->Position() + offset;
  // A frame of 0.02 s at speed 5 covers a tenth of the way. The clamp keeps a long frame from
  // overshooting: 0.3 s would give 1.5.
  Object().SetPosition(snap ? goal : Lerp(Object().Position(), goal, std::clamp(followSpeed * dt, 0.f, 1.f)));
}

void CustomCameraBlender::Describe(Schema<CustomCameraBlender>& schema) {
  using Self = CustomCameraBlender;
  schema.RequiredFields<&Self::vCam1, &Self::vCam2>();
  schema.Fields<&Self::blendDuration>();
  schema.Operations<&Self::StartBlend>();
}

void CustomCameraBlender::StartBlend() { StartRoutine(Blend()); }

Routine CustomCameraBlender::Blend() {
  // Read before either priority changes. One camera ends at 25 and the other at 5, so the next
  // call swaps them back. If they start equal, vCam1 gets the high one.
  const bool secondIsLower = vCam2->priority < vCam1->priority;
  vCam2->priority = secondIsLower ? kHigh : kLow;
  vCam1->priority = secondIsLower ? kLow : kHigh;
  co_await Seconds(blendDuration);
}

void CustomLockCameraY::Describe(Schema<CustomLockCameraY>& schema) {
  schema.Fields<&CustomLockCameraY::m_YPosition>();
}

void CustomLockCameraY::AfterStage(const VirtualCamera&, CameraStage stage, CameraShot& shot, float) {
  // Waits for Finalize so that a height set in an earlier stage is overwritten.
  if (stage == CameraStage::Finalize) shot.position.y = m_YPosition;
}

void kResetPosZ::Describe(Schema<kResetPosZ>& schema) { schema.RequiredFields<&kResetPosZ::startPos>(); }

void kResetPosZ::OnTriggerEnter(Collider& other) {
  SceneObject& object = other.Object();
  if (object.tag != "Player") return;
  const Vec3 place = object.Position();
  // Changes z alone, so the player keeps its height and its place sideways.
  object.SetPosition({place.x, place.y, startPos->Position().z});
}

}  // namespace game::OmraTeam::Minigames
