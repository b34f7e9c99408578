/*
 * Shows the kart's lane changes and slides through particles, trails and a turn of the mesh. The
 * timed parts are routines that wait across frames, while placing and switching the effects
 * happens at once. A slide holds isSliding from its first step to its last and keeps the drift
 * effects in step with it.
 */
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "game/minigames/karting/player_controller.h"

namespace game::OmraTeam::Minigames::Karting {
namespace {

constexpr float kSwipeTrailSeconds = 0.3f;
constexpr float kBelowWheel = 0.2f;

}  // namespace

void PlayerController::StartSwipeEffect(int direction) {
  // An earlier routine left running would wake after its own 0.3 s and cut this swipe's trail
  // short. After swipes at 0 s and 0.2 s, that would be 0.1 s into the second one.
  swipeRoutine.Stop();
  swipeRoutine = StartRoutine(SwipeEffect(direction));
}

Routine PlayerController::SwipeEffect(int direction) {
  if (direction < 0 && leftSwipeTireEffect) leftSwipeTireEffect->Play();
  if (direction > 0 && rightSwipeTireEffect) rightSwipeTireEffect->Play();
  if (movementTrail) movementTrail->emitting = true;
  co_await Seconds(kSwipeTrailSeconds);
  if (movementTrail) movementTrail->emitting = false;
  for (const Ref<ParticleSystem>& effect : {leftSwipeTireEffect, rightSwipeTireEffect}) {
    if (effect) effect->Stop();
  }
}

Routine PlayerController::Slide() {
  // Turning out, holding and turning back each take this long, so a slideDuration of 1 keeps
  // isSliding set for about 1.5 s.
  const float half = slideDuration / 2;
  isSliding = true;
  ToggleDriftEffects(true);
  const Vec3 start = carMesh->EulerAngles();
  const float tilted = start.y + slideTiltAngle;
  co_await TurnMesh(tilted, half);
  co_await Seconds(half);
  co_await TurnMesh(start.y, half);
  isSliding = false;
  ToggleDriftEffects(false);
}

Routine PlayerController::TurnMesh(float yaw, float seconds) {
  for (float elapsed = 0; elapsed < seconds; elapsed += Clock::Delta()) {
    const Vec3 now = carMesh->EulerAngles();
    // Turns by a share of the angle still left, and the share grows with time: at 0.25 s of 0.5 s
    // it is half of the rest. Pitch and roll are read afresh each frame and passed through.
    carMesh->SetEulerAngles({now.x, now.y + DeltaAngle(now.y, yaw) * Clamp01(elapsed / seconds), now.z});
    co_await NextFrame();
  }
}

void PlayerController::ToggleDriftEffects(bool on) {
  // In the air the effects go off even when `on` is true.
  const bool shows = on && isGrounded;
  for (const DriftSpark& spark : m_DriftSparkInstances) {
    if (shows && !spark.sparks->IsPlaying()) spark.sparks->Play();
    if (!shows && spark.sparks->IsPlaying()) spark.sparks->Stop();
  }
  for (const DriftTrail& trail : m_DriftTrailInstances) {
    if (trail.renderer) trail.renderer->emitting = shows;
  }
}

void PlayerController::PlaceDriftEffects() {
  const Vec3 up = Object().Up();
  // Measured along the kart's own up, so the effects stay under the wheels on a slope. With
  // DriftTrailVerticalOffset at 0 they sit 0.2 below the wheel's position.
  const Vec3 lift = -up * kBelowWheel + up * DriftTrailVerticalOffset;
  for (const DriftSpark& spark : m_DriftSparkInstances) {
    spark.sparks->Object().SetPosition(spark.wheel->Position() + lift + Object().Right() * spark.horizontalOffset);
    spark.sparks->Object().SetRotation(Object().Rotation() * AngleAxis(spark.roll, kForward));
  }
  for (const DriftTrail& trail : m_DriftTrailInstances) {
    trail.trail->SetPosition(trail.wheel->Position() + lift);
    trail.trail->SetRotation(Object().Rotation());
  }
}

}  // namespace game::OmraTeam::Minigames::Karting
