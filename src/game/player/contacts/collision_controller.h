#pragma once

#include "engine/physics/contacts.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "game/ai/ai_types.h"
#include "game/core/prelude.h"
#include "game/player/animator_event.h"
#include "game/player/contacts/zones.h"
#include "game/player/powerups/power_ups.h"

namespace game {

class kThirdPersonController;
struct kMovementSpeed;

/// Decides what everything that the child touches means. Layers mark what serves the level (collision_controller.cpp),
/// and tags mark hazards (collision_hazards.cpp).
class CollisionController : public Component, public ContactListener {
 public:
  static void Describe(Schema<CollisionController>& schema);

  static constexpr int bulletHitDeath = 3;

  std::string collectableLayer = "Collectable";
  std::string throwLayer = "ThrowTrigger";
  std::string crawlLayer = "Crawl";
  std::string powerupLayer = "PowerUp";
  std::string petCageLayer = "Pet";
  std::string footStepLayer = "FootStep";
  std::string enemyLayer = "Enemy";
  std::string optionsLayer = "TimeLineOptions";
  std::string environmentInteractableLayer = "Interactable";
  std::string swimLayer = "Swim";
  std::string trailLayer = "Trail";
  std::string poolLayer = "Pool";

  /// The enemy and the point of contact. Disabling this component drops every handler.
  Event<Ref<SceneObject>, Vec3> EnemyCollided;
  float coolDownCollisionTime = 1;

  Ref<TrailRenderer> SlipperyParticle;
  Ref<Transform> PlayerInsideRoot;  ///< Where that trail starts.
  Ref<ParticleSystem> webEffect;

  // The pace on sticky ground, in a web and after a bullet.
  float slipperyDrag = 20;
  float slipperywalkSpeed = 0.8f;
  float slipperyRunSpeed = 0.8f;
  float slipperyRotateSpeed = 2;
  float SlipperysprintSpeed = 0.8f;

  AnimatorEvent AnimationEvent;

  /// The voice and sparkle of picking up the current task's item.
  void CollectParticle();

  /// The two steps that lead to a choice.
  void DisablePlayerControll();
  void GamePause();

  /// A power-up that starts shakes off bullets and webs.
  void PowerUpActivate();
  void PowerUpActivateWeb();

 private:
  enum class Doom { Zone, Cactus, Bullets };

  static bool IsActive(PowerUps power);
  static void Say(PlayerStates line);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame(float dt) override { sinceEnemyContact_ += dt; }

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;

  void PickUp(SceneObject& item);
  void EnterPrankArea(SceneObject& area);
  void EnterOptions(SceneObject& trigger);
  void LeadToChoice();
  void SetInside(Collider& zone, bool inside);
  std::optional<AIStates> EnemyState(const Collision& collision) const;
  void ReportEnemy(const Collision& collision);

  void EnterHazard(Collider& hazard);
  void LeaveHazard(Collider& hazard);
  void BeginSlippery();
  void EndSlippery();
  void EndSticky();
  void EnterWeb();
  void TakeBullet();
  void SlowDown(kMovementSpeed& profile) const;
  void Die(Doom doom);

  Ref<kThirdPersonController> player_;
  float sinceEnemyContact_ = 0;
  Zones slipperyZones_;
  Zones stickyZones_;
  Zones crawlZones_;
  Zones swimZones_;
  Vec3 enterDirection_{0};
  int bulletHitCount_ = 0;
  bool isCaughtInWeb_ = false;
};

}  // namespace game
