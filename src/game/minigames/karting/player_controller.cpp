/*
 * Drives the kart down its lanes. OnFrame checks the ground and then turns keys and swipes into
 * lane changes, slides and jumps; OnStep applies the forward velocity and eases the kart toward
 * the chosen lane. Both wait for canMove, which InitializeController sets. The two share
 * desiredLane and the grounded, jumping and sliding flags, while forwardSpeed is changed both by
 * the slow build-up in SpeedUp and by the factors given to SetMoveSpeed.
 */
#include "game/minigames/karting/player_controller.h"

#include "engine/device/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "game/minigames/karting/arcade_engine_audio.h"
#include "game/minigames/karting/swipe_manager.h"

namespace game::OmraTeam::Minigames::Karting {
namespace {

const Registered<PlayerController> registered;

constexpr float kSpeedSeconds = 0.5f;
constexpr float kWheelTurn = 100;  // Degrees a step, for each unit of speed.

}  // namespace

void PlayerController::Describe(Schema<PlayerController>& schema) {
  using Self = PlayerController;
  schema.RequiredFields<&Self::carMesh, &Self::audio>();
  schema.Fields<&Self::forwardSpeed, &Self::maxSpeed, &Self::slideDuration, &Self::slideTiltAngle, &Self::laneDistance,
                &Self::minLane, &Self::maxLane, &Self::jumpForce, &Self::gravity, &Self::laneSmoothSpeed,
                &Self::groundDistance, &Self::rotationSmoothness>();
  schema.Fields<&Self::DriftSparkVFX, &Self::DriftSparkHorizontalOffset, &Self::DriftSparkRotation,
                &Self::DriftTrailPrefab, &Self::DriftTrailVerticalOffset, &Self::JumpVFX, &Self::NozzleVFX,
                &Self::Nozzles, &Self::movementTrail>();
  schema.Fields<&Self::leftSwipeTireEffect, &Self::rightSwipeTireEffect, &Self::crashParticles, &Self::_boostParticles,
                &Self::_CoinParticle, &Self::_MagnetParticles>();
  schema.Fields<&Self::RearLeftWheelCol, &Self::RearRightWheelCol, &Self::FrontWheel, &Self::BackWheel,
                &Self::rampMask>();
  schema.Operations<&Self::InitializeController, &Self::Fail, &Self::CompleteLater>();
}

void PlayerController::OnStart() {
  rb = GetComponent<Rigidbody>();
  if (NozzleVFX) {
    for (const Ref<Transform>& nozzle : Nozzles) Instantiate(NozzleVFX, nozzle);
  }
  if (movementTrail) movementTrail->emitting = false;
  if (DriftSparkVFX) {
    // The sign mirrors the effect: an offset of 0.1 and a rotation of 17 become -0.1 and 17 on the
    // left wheel, 0.1 and -17 on the right.
    for (const auto& [wheel, side] : {std::pair{RearLeftWheelCol, -1.f}, std::pair{RearRightWheelCol, 1.f}}) {
      if (!wheel) continue;
      const Ref<ParticleSystem> sparks = Instantiate(DriftSparkVFX, wheel)->GetComponent<ParticleSystem>();
      // Created in advance and kept quiet until a drift needs them.
      sparks->Stop();
      m_DriftSparkInstances.push_back({wheel, side * DriftSparkHorizontalOffset, -side * DriftSparkRotation, sparks});
    }
  }
  if (DriftTrailPrefab) {
    for (const Ref<Transform>& wheel : {RearLeftWheelCol, RearRightWheelCol}) {
      if (!wheel) continue;
      const Ref<SceneObject> trail = Instantiate(DriftTrailPrefab, Object());
      const Ref<TrailRenderer> renderer = trail->GetComponentInChildren<TrailRenderer>(Include::Hidden);
      if (renderer) renderer->emitting = false;
      m_DriftTrailInstances.push_back({trail, wheel, renderer});
    }
  }
  // Holds a z coordinate despite its name, since the lanes are spread along world z. The kart must
  // start in the middle lane's place.
  centerXPosition = Object().Position().z;
}

void PlayerController::InitializeController() {
  isGrounded = true;
  isSliding = false;
  isJumping = false;
  canMove = true;
}

void PlayerController::OnFrame(float dt) {
  if (!canMove) return;
  // Runs before Steer, which relies on a fresh isGrounded to allow a slide or jump.
  GroundCheck(dt);
  Steer();
}

void PlayerController::GroundCheck(float dt) {
  const Ray probe{Object().Position(), -Object().Up()};
  // Triggers are ignored, or a coin or hurdle volume under the kart would count as ground.
  if (Physics::Raycast(probe, groundDistance, {LayerMask::Named({"Default", "Ground"}), Triggers::Ignore})) {
    isGrounded = true;
    // Clearing isJumping below makes the landing effect play once per landing, not on each
    // grounded frame.
    if (!isJumping) return;
    isJumping = false;
    Log::Info("Landed: Jump ended");
    if (JumpVFX) JumpVFX->Play();
    return;
  }
  isGrounded = false;
  // Any loss of ground counts as a jump, including driving off an edge, so those landings get the
  // effect too.
  isJumping = true;
  // Adds a pull along the kart's own down axis: a gravity of 20 and a frame of 0.02 s add 0.4 to
  // the downward speed.
  rb->SetVelocity(rb->Velocity() - Object().Up() * gravity * dt);
}

void PlayerController::Steer() {
  const bool right = Input::WasKeyPressed("Right") || *SwipeManager::swipeRight;
  const bool left = Input::WasKeyPressed("Left") || *SwipeManager::swipeLeft;
  // The limits are tested before the step, so a swipe at the outer lane does nothing and makes no
  // sound. Right and left in one frame cancel out in a middle lane.
  if (right && desiredLane < maxLane) {
    ++desiredLane;
    StartSwipeEffect(1);
    Restart(audio->swipeSource);
  }
  if (left && desiredLane > minLane) {
    --desiredLane;
    StartSwipeEffect(-1);
    Restart(audio->swipeSource);
  }
  if ((Input::WasKeyPressed("Down") || *SwipeManager::swipeDown) && !isSliding && isGrounded) StartRoutine(Slide());
  if (!isSliding && isGrounded && !isJumping && (Input::WasKeyPressed("Up") || *SwipeManager::swipeUp)) {
    const Vec3 velocity = rb->Velocity();
    // Replaces the vertical speed rather than adding to it, so the jump's strength does not depend
    // on the motion before it.
    rb->SetVelocity({velocity.x, jumpForce, velocity.z});
    Restart(audio->jumpSource);
    StartSwipeEffect(0);
  }
}

void PlayerController::OnStep(float dt) {
  if (!canMove) return;
  const Vec3 ahead = Object().Forward() * forwardSpeed;
  // The vertical speed is kept; overwriting it would cancel jumps and falls at every step.
  rb->SetVelocity({ahead.x, rb->Velocity().y, ahead.z});
  if (!isSliding) {
    for (const Ref<Transform>& wheel : {FrontWheel, BackWheel}) {
      // Scaled by dt: a speed of 0.5 and a step of 0.02 s turn the wheel by 0.5 * 100 * 0.02 = 1.
      if (wheel) wheel->Rotate({forwardSpeed * kWheelTurn * dt, 0, 0});
    }
  }
  PlaceDriftEffects();
  const Vec3 place = Object().Position();
  // Lane 1 is the centre. With a laneDistance of 3, lane 0 lies at centre + 3 and lane 2 at centre
  // - 3.
  const Vec3 lane{place.x, place.y, centerXPosition - laneDistance * static_cast<float>(desiredLane - 1)};
  // Covers a share of the remaining gap: a laneSmoothSpeed of 10 and a step of 0.02 s close 20% of
  // it. The clamp prevents overshooting on a long step.
  Object().SetPosition(Lerp(place, lane, std::clamp(dt * laneSmoothSpeed, 0.f, 1.f)));
  SpeedUp(dt);
}

void PlayerController::SpeedUp(float dt) {
  if (forwardSpeed >= maxSpeed) return;
  // Counts seconds since the last raise, not points, and stands still while the kart is at
  // maxSpeed.
  _score += dt;
  if (_score <= kSpeedUpSeconds) return;
  _score = 0;
  forwardSpeed *= kSpeedUpFactor;
}

void PlayerController::SetMoveSpeed(float value, std::function<void()> onCompleteAction) {
  // Ends a running change first, so the new factor applies to that change's final speed and not to
  // a value halfway through.
  if (_moveTween.IsAlive()) _moveTween.Complete();
  // The value is a factor, not a speed: 1.5 at a speed of 0.5 aims for 0.75, within the lowest and
  // highest speeds.
  const float end = std::clamp(forwardSpeed * value, kLowestSpeed, maxSpeed);
  _moveTween = tween::Value(this, forwardSpeed, end, kSpeedSeconds).OnComplete([done = std::move(onCompleteAction)] {
    // The default callback is empty, and calling an empty std::function throws.
    if (done) done();
  });
}

void PlayerController::ToggleBoostParticles(bool status) {
  if (!_boostParticles) return;
  status ? _boostParticles->Play() : _boostParticles->Stop();
}

void PlayerController::ToggleMagnetParticles(bool status) {
  if (!_MagnetParticles) return;
  status ? _MagnetParticles->Play() : _MagnetParticles->Stop();
}

}  // namespace game::OmraTeam::Minigames::Karting
