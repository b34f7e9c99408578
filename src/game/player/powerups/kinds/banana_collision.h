#pragma once

#include "engine/physics/contacts.h"
#include "engine/render/effects/particle_system.h"
#include "game/core/prelude.h"
#include "game/player/powerups/power_ups.h"

namespace game {

/// A thrown peel or brick. It trips one grown-up, in the air or once it lies on the ground.
class BananaCollision : public Component, public ContactListener {
 public:
  static void Describe(Schema<BananaCollision>& schema);

  PowerUps powerType = PowerUps::Banana;
  std::string groundLayer = "Ground";
  std::string enemyLayer = "Enemy";
  Ref<ParticleSystem> groundParticles;
  Ref<ParticleSystem> trailParticles;
  Ref<ParticleSystem> hitParticles;
  bool isGrounded = false;
  bool isTargetToEnemy = false;

  void PlayTrail();

  /// Leaves it to gravity.
  void Drop();
  void DisableInteraction();
  void DisableObject() { Object().SetActive(false); }

 private:
  void OnEnable() override;
  void OnCollisionEnter(const Collision& collision) override;

  void Land();
  void HitEnemy();

  bool hasCollided_ = false;
};

}  // namespace game
