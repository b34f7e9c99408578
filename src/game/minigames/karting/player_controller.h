#pragma once

#include "engine/physics/contacts.h"
#include "game/core/prelude.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
class TrailRenderer;
}  // namespace engine

namespace game::OmraTeam::Minigames::Karting {

class ArcadeEngineAudio;

/// The kart: drives on by itself, ever faster, on one of three lanes. Swipes or the arrow keys change lanes, jump and
/// slide. Hurdles slow it, pick-ups go to the run, and the finish stops it and ends the run.
class PlayerController : public Component, public ContactListener {
 public:
  static void Describe(Schema<PlayerController>& schema);

  Ref<Rigidbody> rb;
  float forwardSpeed = 22;
  float maxSpeed = 36;
  float _score = 0;  ///< Seconds toward the next speed-up.
  float slideDuration = 1;
  Ref<Transform> carMesh;
  float slideTiltAngle = 20;
  float laneDistance = 4;
  int minLane = 0;
  int maxLane = 2;
  float centerXPosition = 0;  ///< The middle lane, along the world's z.
  float jumpForce = 9;
  float gravity = 24;
  float laneSmoothSpeed = 5;
  float groundDistance = 0.25f;
  float rotationSmoothness = 5;
  Template DriftSparkVFX;  ///< A particle system.
  float DriftSparkHorizontalOffset = 0.1f;
  float DriftSparkRotation = 17;
  Template DriftTrailPrefab;
  float DriftTrailVerticalOffset = 0;
  Ref<ParticleSystem> JumpVFX;
  Template NozzleVFX;
  std::vector<Ref<Transform>> Nozzles;
  Ref<TrailRenderer> movementTrail;
  Ref<ParticleSystem> leftSwipeTireEffect;
  Ref<ParticleSystem> rightSwipeTireEffect;
  Template crashParticles;  ///< An effect, made where the kart hits.
  Ref<ParticleSystem> _boostParticles;
  Ref<ParticleSystem> _CoinParticle;
  Ref<ParticleSystem> _MagnetParticles;
  Ref<Transform> RearLeftWheelCol;
  Ref<Transform> RearRightWheelCol;
  Ref<Transform> FrontWheel;
  Ref<Transform> BackWheel;
  LayerMask rampMask;
  Ref<ArcadeEngineAudio> audio;
  int desiredLane = 1;
  bool isGrounded = false;
  bool isJumping = false;
  bool isSliding = false;
  bool canMove = false;
  bool isBoostActivated = false;
  bool isMagnetActivated = false;

  static constexpr float kLowestSpeed = 20;
  static constexpr float kSpeedUpSeconds = 5;
  static constexpr float kSpeedUpFactor = 1.1f;
  static constexpr float kHurdleSlowdown = 0.5f;
  static constexpr float kHurdleRecovery = 2;
  static constexpr float kHurdleSeconds = 5;

  /// Lets it drive; the countdown calls it.
  void InitializeController();
  /// Eases the speed to `value` times what it is, within kLowestSpeed..maxSpeed.
  void SetMoveSpeed(float value, std::function<void()> onCompleteAction = {});
  void ToggleBoostParticles(bool status);
  void ToggleMagnetParticles(bool status);

  /// Not used by the run itself: a failure, a completion after 2 s, and following the slope of a ramp.
  void Fail();
  void CompleteLater();
  void AlignToRamp(float dt);

 private:
  struct DriftTrail {
    Ref<SceneObject> trail;
    Ref<Transform> wheel;
    Ref<TrailRenderer> renderer;
  };
  struct DriftSpark {
    Ref<Transform> wheel;
    float horizontalOffset;
    float roll;
    Ref<ParticleSystem> sparks;
  };

  void OnStart() override;
  void OnFrame(float dt) override;
  void OnStep(float dt) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void GroundCheck(float dt);
  void Steer();
  void SpeedUp(float dt);
  void PlaceDriftEffects();
  void ToggleDriftEffects(bool on);
  void StartSwipeEffect(int direction);
  void ResetSpeedAfterHurdle();

  // Contacts.
  void Finish();
  void Crash(Collider& hurdle);
  void HitHurdle(Collider& hurdle);
  void Collect(Collider& pickup);

  Routine SwipeEffect(int direction);
  Routine Slide();
  Routine TurnMesh(float yaw, float seconds);
  Routine DelayedComplete();

  RoutineHandle swipeRoutine;
  std::vector<DriftTrail> m_DriftTrailInstances;
  std::vector<DriftSpark> m_DriftSparkInstances;
  Tween _moveTween;
};

}  // namespace game::OmraTeam::Minigames::Karting
