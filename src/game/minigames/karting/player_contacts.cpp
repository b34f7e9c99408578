/*
 * Decides what happens when the kart touches something, sorting triggers by tag into finish,
 * hurdles and pick-ups, while ramps are recognised by layer on exit. Hurdles slow the kart through
 * SetMoveSpeed and schedule a recovery; pick-ups are passed to the game controller, which times
 * their effects. Finish clears canMove, the flag that the frame and step updates test before they
 * drive the kart, and reports completion after a turn.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/effects/particle_system.h"
#include "game/level/levels_manager.h"
#include "game/minigames/karting/arcade_engine_audio.h"
#include "game/minigames/karting/karting_game_controller.h"
#include "game/minigames/karting/player_controller.h"
#include "game/minigames/minigame_power_up.h"

namespace game::OmraTeam::Minigames::Karting {
namespace {

constexpr float kFinishYaw = -160;
constexpr float kFinishTurnSeconds = 1;
constexpr float kHurdleGrowth = 1.1f;
constexpr float kHurdleGrowSeconds = 0.25f;
constexpr float kRampLift = 1.2f;

void BurstAway(SceneObject& hurdle) {
  // The hurdle may be destroyed before the tween ends, so the callback holds a Ref and tests it.
  // The object is hidden, not destroyed.
  tween::Scale(hurdle, kHurdleGrowth, kHurdleGrowSeconds).OnComplete([object = Ref(&hurdle)] {
    if (object) object->SetActive(false);
  });
}

KartingGameController& Run() { return **KartingGameController::instance; }

}  // namespace

void PlayerController::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.Object().tag;
  if (tag == "Complete") {
    Finish();
  } else if (tag == "HurdleDrift") {
    // Sliding passes this kind of hurdle without a hit.
    if (!isSliding) HitHurdle(other);
  } else if (tag == "Hurdle") {
    if (!canMove) return;
    if (isBoostActivated) return BurstAway(other.Object());
    HitHurdle(other);
    tween::Punch(carMesh, tween::Property::Position, {0, 0, -0.13f}, 0.2f, 10, 1);
    tween::Punch(carMesh, tween::Property::Rotation, {2, 0, 0}, 0.2f, 10, 1);
    Log::Info("Mini >> Hit");
  } else if (tag == "MiniCollectable") {
    // Switched off before collecting, so the same pick-up cannot trigger again.
    other.SetEnabled(false);
    Collect(other);
  }
}

void PlayerController::OnTriggerExit(Collider& other) {
  if (!rampMask.Contains(other.Object().layer)) return;
  // Leaving a ramp throws the kart along its own up axis, 1.2 times as hard as jumpForce.
  rb->AddForce(Object().Up() * jumpForce * kRampLift, ForceMode::VelocityChange);
  Log::Info("Exit");
}

void PlayerController::Finish() {
  // Comes first in the stop: OnFrame and OnStep now return early, so neither writes a new velocity
  // over the zero set below.
  canMove = false;
  forwardSpeed = 0;
  rb->useGravity = true;
  rb->freezePosition = {};
  rb->freezeRotation = {};
  rb->SetVelocity(Vec3(0));
  swipeRoutine.Stop();
  // Clears any lean left by the stopped swipe, so the final turn starts from a straight mesh.
  carMesh->SetRotation(Quat(1, 0, 0, 0));
  // The drift stop; the run is over once the kart has turned.
  ToggleDriftEffects(false);
  tween::Rotate(carMesh, FromYaw(kFinishYaw), kFinishTurnSeconds).OnComplete([] {
    LevelsManager::NotifySubscribers(GameStates::MiniGameComplete);
  });
}

void PlayerController::HitHurdle(Collider& hurdle) {
  Crash(hurdle);
  SetMoveSpeed(kHurdleSlowdown);
  CallLater<&PlayerController::ResetSpeedAfterHurdle>(kHurdleSeconds);
}

void PlayerController::ResetSpeedAfterHurdle() {
  // A boost picked up between the hit and this call has already changed the speed, so the recovery
  // factor is left out while it lasts.
  if (!isBoostActivated) SetMoveSpeed(kHurdleRecovery);
}

void PlayerController::Crash(Collider& hurdle) {
  Restart(audio->crashSource);
  // The burst appears at the point of the hurdle nearest to the kart, not at the hurdle's centre.
  if (crashParticles) Instantiate(crashParticles, hurdle.ClosestPoint(Object().Position()));
  BurstAway(hurdle.Object());
}

void PlayerController::Collect(Collider& pickup) {
  SceneObject& object = pickup.Object();
  const Ref<MiniGamePowerUp> kind = TakePickUp(object);
  // An object without a power-up kind has no further effect.
  if (!kind) return;
  switch (kind->type) {
    case PowerUpType::Coins:
      Restart(audio->coinSource);
      if (_CoinParticle) _CoinParticle->Play();
      Run().OnCoinCollect(object.Position());
      break;
    case PowerUpType::Magnet:
      // A magnet taken while one is active is used up without extending the time; boosts below
      // work the same way.
      if (isMagnetActivated) break;
      Restart(audio->coinSource);
      Run().ActivateMagnet();
      if (_CoinParticle) _CoinParticle->Play();
      break;
    case PowerUpType::Boost:
      if (!isBoostActivated) Run().ActivateBoost();
      break;
    case PowerUpType::Portal:
    case PowerUpType::Hammer:
      break;
  }
}

void PlayerController::Fail() { LevelsManager::NotifySubscribers(GameStates::Fail); }

void PlayerController::CompleteLater() { StartRoutine(DelayedComplete()); }

Routine PlayerController::DelayedComplete() {
  co_await Seconds(2);
  LevelsManager::NotifySubscribers(GameStates::MiniGameComplete);
}

void PlayerController::AlignToRamp(float dt) {
  const Ray probe{Object().Position() + Object().Up() * 0.5f, -Object().Up()};
  // The ray starts 0.5 above the kart, so it reaches groundDistance + 1.5 below its position.
  const std::optional<RayHit> ramp = Physics::Raycast(probe, groundDistance + 2, {rampMask, Triggers::Ignore});
  if (!ramp) {
    Object().SetRotation(Slerp(Object().Rotation(), Quat(1, 0, 0, 0), dt * rotationSmoothness));
    return;
  }
  const Quat yaw = FromYaw(Object().EulerAngles().y);
  // Flattening the heading onto the slope keeps the kart's yaw while its nose follows the surface.
  const Vec3 forward = Normalized(ProjectOnPlane(yaw * kForward, ramp->normal));
  const Quat onSlope = LookRotation(forward, ramp->normal);
  // At a step of 0.02 s the factor is 0.02 * 50 = 1, which takes on the slope at once.
  Object().SetRotation(Slerp(Object().Rotation(), onSlope, dt * 50));
  rb->SetVelocity(forward * forwardSpeed * 1.3f);
}

}  // namespace game::OmraTeam::Minigames::Karting
