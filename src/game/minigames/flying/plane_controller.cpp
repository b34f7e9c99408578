/*
 * Steers the plane and carries its camera. While the run is on, each step turns the stick into a
 * movement and a rotation, applies both within the flight's bounds, and then places the camera
 * from the new position. Forward speed is a single value that timed tweens multiply for boosts and
 * portals and that IncreaseSpeed raises bit by bit. Contacts with the course are handled by the
 * same class in plane_contacts.cpp, which shares the camera offset and the collision flag.
 */
#include "game/minigames/flying/plane_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/effects/particle_system.h"
#include "game/minigames/flying/custom_dynamic_joystick.h"
#include "game/minigames/flying/flight_pieces.h"
#include "game/minigames/flying/game_manager.h"
#include "game/minigames/flying/sfx_manager.h"

namespace game::OmraTeam::Minigames::Flying {
namespace {

const Registered<PlaneController> registered;

constexpr float kSpeedSeconds = 0.5f;
// A gap of 10 shrinks to 9, then 8.1, so motion slows as it nears its target.
constexpr float kEase = 0.1f;         // Of the gap closed in a step.
constexpr float kEdge = 0.5f;         // How near a bound the plane stops turning towards it.
constexpr float kTrailsPerSpeed = 5;  // Speed lines a second for each unit of speed.

// DeltaAngle takes the short way round: from 350 to 0 is 10 degrees, giving 351 rather than a
// swing back through 180.
float EaseAngle(float from, float to) { return from + DeltaAngle(from, to) * kEase; }

}  // namespace

void Bounds::Describe(Schema<Bounds>& schema) {
  schema.Fields<&Bounds::xMin, &Bounds::xMax, &Bounds::yMin, &Bounds::yMax>();
}

void PlaneController::Describe(Schema<PlaneController>& schema) {
  using Self = PlaneController;
  schema.RequiredFields<&Self::_cam, &Self::_joystick, &Self::_cameraTrails>();
  schema.Fields<&Self::_planeBounds, &Self::_moveSensitivity, &Self::_rotationSensitivity, &Self::_planeSpeed,
                &Self::_speedBounds, &Self::_cameraOffset, &Self::_planeAnimator, &Self::_z2yRatio>();
  schema.Fields<&Self::_deathParticles, &Self::_sparkParticles, &Self::_smokeParticles, &Self::_boostParticles,
                &Self::_hammerParticles, &Self::_portalParticles, &Self::_explosionParticles, &Self::_CoinParticle>();
  schema.Operations<&Self::IncreaseSpeed, &Self::DecreaseSpeed, &Self::ToggleBoostParticles, &Self::OutOfFuel,
                    &Self::CrashIntoHurdle>();
}

void PlaneController::OnStep(float) {
  if (!GameManager::IsRunning()) return;
  ReadStick();
  Move();
  Turn();
  // ReadStick leaves these alone when the stick is idle, so without the reset the last push would
  // go on moving the plane.
  _tempPosition = _tempRotation = Vec3(0);
  if (const Ref<SFXManager> sounds = *SFXManager::instance) {
    const Vec2 stick = _joystick->Direction();
    sounds->Flying(glm::dot(stick, stick));
  }
  // Done after Move, so the camera follows this step's position and not the one before.
  _cam->SetLocalPosition(Object().LocalPosition() + _cameraOffset - _zoomFactor);
}

void PlaneController::ReadStick() {
  if (_joystick->IsIdle) return;
  const float sx = _joystick->Horizontal();
  const float sy = _joystick->Vertical();
  _tempPosition = {sx * _moveSensitivity.x, sy * _moveSensitivity.y, 0};
  _tempRotation = {_rotationSensitivity.x * -sy, sx * _rotationSensitivity.y, _rotationSensitivity.z * -sx};
}

void PlaneController::Move() {
  const Vec3 step = _tempPosition;
  // The zoom eases toward twice the squared length of the sideways step: a step of 0.1 aims at
  // 0.02, and from zero the first step reaches 0.002.
  _zoomFactor.y += (2 * glm::dot(step, step) - _zoomFactor.y) * kEase;
  _zoomFactor.z = _z2yRatio * _zoomFactor.y;
  const Vec3 place = Object().LocalPosition();
  // Side and height are clamped, but depth is not. _planeSpeed is added whole, so it is distance
  // per step and not per second.
  Object().SetLocalPosition({std::clamp(place.x + step.x, _planeBounds.xMin, _planeBounds.xMax),
                             std::clamp(place.y + step.y, _planeBounds.yMin, _planeBounds.yMax),
                             place.z + step.z + _planeSpeed});
}

void PlaneController::Turn() {
  Vec3 target(0);
  if (!_joystick->IsIdle) {
    const Vec3 place = Object().LocalPosition();
    const bool atCeiling = _planeBounds.yMax - place.y < kEdge;
    const bool atSide = _planeBounds.xMax - std::abs(place.x) < kEdge;
    // Near the ceiling pitch levels out, and near a side yaw does, but the ceiling takes
    // precedence and leaves yaw free. With yMax 3, a height of 2.6 counts as near. Roll follows
    // the stick throughout.
    target = {atCeiling ? 0 : _tempRotation.x, atSide && !atCeiling ? 0 : _tempRotation.y, _tempRotation.z};
  }
  const Vec3 now = Object().LocalEulerAngles();
  Object().SetLocalEulerAngles({EaseAngle(now.x, target.x), EaseAngle(now.y, target.y), EaseAngle(now.z, target.z)});
}

void PlaneController::SetMoveSpeed(float value, std::function<void()> onCompleteAction) {
  // The running change is brought to its end before the speed is read, so factors build on the
  // final value. If a boost from 0.2 to 0.3 is interrupted by a factor of 4, the target is 1.2,
  // whatever the tween had reached.
  if (_moveTween.IsAlive()) _moveTween.Complete();
  _moveTween = tween::Value(this, _planeSpeed, _planeSpeed * value, kSpeedSeconds)
                   .OnComplete([done = std::move(onCompleteAction)] {
                     if (done) done();
                   });
}

void PlaneController::IncreaseSpeed() {
  // Five percent a call, up to the upper bound: 0.2 becomes 0.21. The speed lines are then set to
  // match.
  _planeSpeed = std::min(_planeSpeed * 1.05f, _speedBounds.y);
  _cameraTrails->SetEffectValue(kTrailsPerSpeed * _planeSpeed);
}

void PlaneController::DecreaseSpeed(bool) { _planeSpeed = std::max(_planeSpeed * 0.9999f, _speedBounds.x); }

void PlaneController::TogglePortal(bool status) {
  // Contacts go off as the portal opens. The closing call comes from GameManager::ClosePortal
  // after the slowdown, so it returns without calling the manager again.
  _collisionEnabled = !status;
  if (!status) {
    if (_portalParticles) _portalParticles->Stop();
    return;
  }
  if (_portalParticles) _portalParticles->Play();
  (*GameManager::instance)->OpenPortal();
}

void PlaneController::ToggleBoostParticles(bool status) {
  if (_boostParticles) status ? _boostParticles->Play() : _boostParticles->Stop();
}

void PlaneController::DisableEffects() { _cameraTrails->Disable(); }

void PlaneController::Initialize() {
  if (_planeAnimator) _planeAnimator->SetTrigger("StartFlying");
}

// Drops the plane under gravity with the crash particles, but unlike CrashIntoHurdle it neither
// ends the run nor pushes the body.
void PlaneController::OutOfFuel() {
  if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) {
    body->useGravity = true;
    body->isKinematic = false;
  }
  if (_deathParticles) _deathParticles->Play();
  if (_smokeParticles) _smokeParticles->Play();
}

}  // namespace game::OmraTeam::Minigames::Flying
