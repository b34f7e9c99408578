#include "game/player/hazards/auto_bullet_shooter.h"

#include "engine/physics/rigidbody.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/levels_manager.h"

namespace game {

const Registered<AutoBulletShooter, Bullet> registered;

void AutoBulletShooter::Describe(Schema<AutoBulletShooter>& schema) {
  using Self = AutoBulletShooter;
  schema.RequiredFields<&Self::bulletPrefab, &Self::firePoint>();
  schema.Fields<&Self::minFireRate, &Self::maxFireRate>();
}

void AutoBulletShooter::OnEnable() {
  using Self = AutoBulletShooter;
  WhileEnabled(LevelsManager::LevelFail, &Self::DisableCanFire);
  WhileEnabled(LevelsManager::StartLevel, &Self::EnableFire);
  WhileEnabled(LevelsManager::Revive, &Self::EnableFire);
  WhileEnabled(LevelsManager::CollectingPowerUp, &Self::PowerUpCollecting);
}

void AutoBulletShooter::OnFrame(float dt) {
  time_ += dt;
  if (!canFire_ || time_ < nextFireTime_) return;
  FireBullet();
  nextFireTime_ = Random::Game().Range(minFireRate, maxFireRate);
  time_ = 0;
}

void AutoBulletShooter::FireBullet() {
  Instantiate(bulletPrefab, firePoint->Position(), firePoint->Rotation());
  SoundManager& sounds = SoundManager::Instance();
  if (!sounds.soundEffect->IsPlaying()) sounds.PlaySoundEffect(SoundNames::BulletFire);
}

void AutoBulletShooter::OnCollisionEnter(const Collision& collision) {
  if (collision.object->tag == "Player") SetEnabled(false);
}

void Bullet::Describe(Schema<Bullet>& schema) {
  schema.RequiredFields<&Bullet::burst>();
  schema.Fields<&Bullet::range, &Bullet::speed>();
}

void Bullet::OnStart() {
  startPosition_ = Object().Position();
  GetComponent<Rigidbody>()->SetVelocity(Object().Forward() * speed);
}

void Bullet::OnFrame(float) {
  if (glm::distance(startPosition_, Object().Position()) >= range) Object().Destroy();
}

void Bullet::OnCollisionEnter(const Collision&) {
  Instantiate(burst, Object().Position());
  Object().Destroy();
}

}  // namespace game
