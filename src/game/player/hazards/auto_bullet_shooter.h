#pragma once

#include "engine/physics/contacts.h"
#include "game/core/prelude.h"

namespace game {

/// A turret that fires at random intervals while the level runs. A bump from the child stops it for good.
class AutoBulletShooter : public Component, public ContactListener {
 public:
  static void Describe(Schema<AutoBulletShooter>& schema);

  Template bulletPrefab;
  Ref<Transform> firePoint;
  float minFireRate = 1;  ///< Seconds between shots.
  float maxFireRate = 3;

  void FireBullet();
  void EnableFire() { canFire_ = true; }
  void DisableCanFire() { canFire_ = false; }
  void PowerUpCollecting(bool state) { canFire_ = !state; }

 private:
  void OnEnable() override;
  void OnFrame(float dt) override;
  void OnCollisionEnter(const Collision& collision) override;

  float nextFireTime_ = 0;
  float time_ = 0;
  bool canFire_ = false;
};

/// Flies straight ahead until it hits something or has gone its `range`.
class Bullet : public Component, public ContactListener {
 public:
  static void Describe(Schema<Bullet>& schema);

  float range = 50;
  float speed = 3;
  Template burst;  ///< What is left where it hits.

 private:
  void OnStart() override;
  void OnFrame(float) override;
  void OnCollisionEnter(const Collision&) override;

  Vec3 startPosition_{0};
};

}  // namespace game
