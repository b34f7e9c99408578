#pragma once

#include "engine/physics/contacts.h"
#include "game/core/prelude.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game::OmraTeam::Minigames::Flying {

class CustomDynamicJoystick;
class Trails;

/// The rectangle of local positions that the plane keeps to.
struct Bounds {
  static void Describe(Schema<Bounds>& schema);

  float xMin = -4;
  float xMax = 4;
  float yMin = 1;
  float yMax = 6;
};

/// The plane: flies on by itself while the stick moves it about inside its bounds, banking as it goes, with the
/// camera behind. The ground scrapes it, pick-ups go to the run, and the finish ends it.
class PlaneController : public Component, public ContactListener {
 public:
  static void Describe(Schema<PlaneController>& schema);

  Ref<Transform> _cam;
  Ref<CustomDynamicJoystick> _joystick;
  Bounds _planeBounds;
  Vec3 _moveSensitivity{0.2f, 0.14f, 0};
  Vec3 _rotationSensitivity{20, 25, 35};
  float _planeSpeed = 0.5f;  ///< Forward, each physics step.
  Vec2 _speedBounds{0.4f, 1};
  Vec3 _cameraOffset{0, 4.25f, -11.5f};
  Ref<Animator> _planeAnimator;
  Ref<Trails> _cameraTrails;
  Ref<ParticleSystem> _deathParticles;
  Ref<ParticleSystem> _sparkParticles;
  Ref<ParticleSystem> _smokeParticles;
  Ref<ParticleSystem> _boostParticles;
  Ref<ParticleSystem> _hammerParticles;
  Ref<ParticleSystem> _portalParticles;
  Template _explosionParticles;  ///< Made at a hurdle that a hammer breaks.
  Ref<ParticleSystem> _CoinParticle;
  Vec3 _tempRotation{0};
  Vec3 _tempPosition{0};
  Vec3 _zoomFactor{0};
  float _z2yRatio = -2.76f;
  bool _collisionEnabled = true;

  static constexpr Vec3 kCameraOffset{0, 4.25f, -11.5f};

  float planeSpeed() const { return _planeSpeed; }
  void SetMoveSpeed(float value, std::function<void()> onCompleteAction = {});
  void IncreaseSpeed();
  void DecreaseSpeed(bool status);
  void TogglePortal(bool status);
  void ToggleBoostParticles(bool status);
  void DisableEffects();
  void Initialize();
  void OutOfFuel();

  /// Not used by the flight itself: a crash into a hurdle, which fails the run, and a hammer that breaks one.
  void CrashIntoHurdle();
  void HammerStrike(SceneObject& hurdle);

 private:
  void OnStep(float dt) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  static bool IsFlying();
  bool TakesContacts() const;
  void ReadStick();
  void Move();
  void Turn();
  void Collect(Collider& pickup);
  void ZoomOut();
  void ShakeCamera(float seconds, float strength);

  Tween _zoomOutSequence;
  Tween _stopZoomOutSequence;
  Tween _moveTween;
};

}  // namespace game::OmraTeam::Minigames::Flying
