/*
 * The part of PlaneController that answers what the plane touches. Trigger contacts are sorted by
 * tag: the finish ends the run, the ground plays scraping effects until the plane leaves it, and a
 * collectable is turned into a call on GameManager. Hurdle hits have two outcomes, a crash that
 * hands the plane to physics or a hammer strike that shrinks the hurdle. Boosts also move the
 * camera offset, which the plane's step reads when it places the camera.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/effects/particle_system.h"
#include "game/minigames/flying/game_manager.h"
#include "game/minigames/flying/plane_controller.h"
#include "game/minigames/flying/sfx_manager.h"
#include "game/minigames/minigame_power_up.h"

namespace game::OmraTeam::Minigames::Flying {
namespace {

constexpr float kZoomSeconds = 0.5f;
constexpr float kZoomHold = 3;
constexpr Vec3 kBoostOffset{0, 2.9f, -13};

// Needs a live manager; the trigger handlers reach it only after IsFlying has found one.
GameManager& Run() { return **GameManager::instance; }

void PlaySound(SoundType type) {
  if (const Ref<SFXManager> sounds = *SFXManager::instance) sounds->Play(type);
}

}  // namespace

// Unlike GameManager::IsRunning, this does not look at the pause flag.
bool PlaneController::IsFlying() {
  const Ref<GameManager> run = *GameManager::instance;
  return run && run->isInitialized && !run->isGameOver;
}

// TogglePortal clears _collisionEnabled, so ground and pick-ups are ignored while a portal is
// open.
bool PlaneController::TakesContacts() const { return _collisionEnabled && IsFlying(); }

void PlaneController::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.Object().tag;
  // The finish counts during a portal too, or a portal at the end would leave the run without one.
  if (tag == "Complete" && IsFlying()) {
    // EndSequence marks the run as over at once, so touching the finish again no longer passes
    // IsFlying.
    Run().EndSequence();
    if (_planeAnimator) _planeAnimator->SetTrigger("StopFlying");
    return;
  }
  if (!TakesContacts()) return;
  if (tag == "Ground") {
    PlaySound(SoundType::MiniCrash);
    if (_sparkParticles) _sparkParticles->Play();
    if (_planeAnimator) _planeAnimator->SetBool("SemiCrash", true);
    ShakeCamera(0.2f, 0.5f);
  } else if (tag == "MiniCollectable") {
    // Switched off before collecting, so one pick-up cannot pay twice; GroundTileManager::Fill
    // switches it on again for reuse.
    other.SetEnabled(false);
    Collect(other);
  }
}

void PlaneController::OnTriggerExit(Collider& other) {
  if (!TakesContacts() || other.Object().tag != "Ground") return;
  if (const Ref<SFXManager> sounds = *SFXManager::instance) sounds->Stop(SoundType::MiniCrash);
  if (_planeAnimator) _planeAnimator->SetBool("SemiCrash", false);
  ShakeCamera(0.2f, 0.5f);
  if (_sparkParticles) _sparkParticles->Stop();
}

void PlaneController::Collect(Collider& pickup) {
  SceneObject& object = pickup.Object();
  const Ref<MiniGamePowerUp> kind = TakePickUp(object);
  if (!kind) return;
  switch (kind->type) {
    case PowerUpType::Coins:
      PlaySound(SoundType::Coin);
      if (_CoinParticle) _CoinParticle->Play();
      Run().OnCoinCollect(object.Position());
      break;
    case PowerUpType::Boost:
      PlaySound(SoundType::Boost);
      if (_planeAnimator) _planeAnimator->SetTrigger("BarrelRoll");
      Run().ActivateBoost();
      ZoomOut();
      if (_CoinParticle) _CoinParticle->Play();
      break;
    case PowerUpType::Magnet:
      PlaySound(SoundType::Magnet);
      Run().ActivateMagnet();
      if (_CoinParticle) _CoinParticle->Play();
      break;
    case PowerUpType::Portal:
      // TogglePortal also calls the manager's OpenPortal, so no separate call is made here as for
      // the other kinds.
      TogglePortal(true);
      break;
    case PowerUpType::Hammer:
      PlaySound(SoundType::HammerCollect);
      Run().AddHammer(1);
      break;
  }
}

void PlaneController::ZoomOut() {
  // Both sequences drive the same offset and camera angle, so a boost taken during an earlier zoom
  // must stop them first. The new zoom then starts from wherever the camera is.
  _zoomOutSequence.Kill();
  _stopZoomOutSequence.Kill();
  _zoomOutSequence = Sequence(this)
                         .Append(tween::Value(this, _cameraOffset, kBoostOffset, kZoomSeconds))
                         .Join(tween::RotateLocal(_cam, FromEuler({12, 0, 0}), kZoomSeconds))
                         .OnComplete([this] {
                           // The way back is built only once the zoom out is done: 0.5 seconds
                           // out, 3 held and 0.5 back, 4 in all.
                           _stopZoomOutSequence =
                               Sequence(this)
                                   .AppendInterval(kZoomHold)
                                   .AppendCallback([this] {
                                     if (_boostParticles) _boostParticles->looping = false;
                                   })
                                   .Append(tween::Value(this, _cameraOffset, kCameraOffset, kZoomSeconds))
                                   .Join(tween::RotateLocal(_cam, FromEuler({20, 0, 0}), kZoomSeconds));
                         });
}

void PlaneController::ShakeCamera(float seconds, float strength) {
  tween::Shake(_cam, tween::Property::Rotation, Vec3(strength), seconds, 10);
}

void PlaneController::CrashIntoHurdle() {
  // Ending the run first stops OnStep from setting the plane's position, which would otherwise
  // work against the physics below.
  Run().GameOver();
  if (_planeAnimator) _planeAnimator->SetTrigger("StopFlying");
  if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) {
    body->useGravity = true;
    // A kinematic body ignores forces, so this must be cleared before the push.
    body->isKinematic = false;
    body->AddForce({0, 2, -0.5f}, ForceMode::Impulse);
  }
  // A trigger passes through other colliders; a solid capsule lets the falling plane come to rest
  // against them.
  if (const Ref<CapsuleCollider> capsule = GetComponent<CapsuleCollider>()) capsule->isTrigger = false;
  if (_deathParticles) _deathParticles->Play();
  if (_smokeParticles) _smokeParticles->Play();
  ShakeCamera(0.5f, 3);
}

// Only plays the strike; the hammer count is kept by GameManager::UseHammer.
void PlaneController::HammerStrike(SceneObject& hurdle) {
  tween::Scale(hurdle, 0, 0.3f);
  if (_explosionParticles) {
    const Ref<SceneObject> burst = Instantiate(_explosionParticles, Object().Position(), {}, hurdle);
    if (const Ref<ParticleSystem> particles = burst->GetComponent<ParticleSystem>()) particles->Play();
  }
  if (_hammerParticles) _hammerParticles->Play();
  ShakeCamera(0.3f, 1.5f);
}

}  // namespace game::OmraTeam::Minigames::Flying
