/*
 * Follows a thrown piece from its release until it is spent. Drop hands it to physics, and a
 * collision then goes by layer to Land or HitEnemy. hasCollided_ joins the two: it lets only the
 * first enemy contact count, and it decides whether a landing leaves a piece that can still be hit
 * or one that is finished.
 */
#include "game/player/powerups/kinds/banana_collision.h"

#include "engine/device/device.h"
#include "engine/physics/rigidbody.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/levels_manager.h"
#include "game/progression/quests/quests_manager.h"

namespace game {
namespace {

const Registered<BananaCollision> registered;

void SetPlaying(Ref<ParticleSystem> particles, bool playing) {
  if (particles) playing ? particles->Play() : particles->Stop();
}

}  // namespace

void BananaCollision::Describe(Schema<BananaCollision>& schema) {
  using Self = BananaCollision;
  schema.Fields<&Self::powerType, &Self::groundLayer, &Self::enemyLayer, &Self::groundParticles, &Self::trailParticles,
                &Self::hitParticles>();
}

void BananaCollision::OnEnable() { WhileEnabled(LevelsManager::LevelFail, &BananaCollision::DisableObject); }

void BananaCollision::PlayTrail() { SetPlaying(trailParticles, true); }

void BananaCollision::Drop() {
  Rigidbody& body = *GetComponent<Rigidbody>();
  body.isKinematic = false;
  body.useGravity = true;
}

void BananaCollision::DisableInteraction() {
  GetComponent<Rigidbody>()->isKinematic = true;
  GetComponent<BoxCollider>()->isTrigger = true;
  // Also set for a piece that has hit nobody, so that a later contact with an enemy is ignored.
  hasCollided_ = true;
  SetPlaying(trailParticles, false);
  SetPlaying(groundParticles, false);
}

void BananaCollision::OnCollisionEnter(const Collision& collision) {
  const std::string& layer = collision.object->layer.Name();
  if (layer == groundLayer) Land();
  if (layer == enemyLayer && !hasCollided_) HitEnemy();
}

void BananaCollision::Land() {
  isGrounded = true;
  Object().SetEulerAngles({-90, 0, 0});
  // It has already struck an enemy in the air, so it is frozen where it lies instead of waiting
  // for another with its ground particles on.
  if (hasCollided_) return DisableInteraction();
  SetPlaying(groundParticles, true);
  SetPlaying(trailParticles, false);
}

void BananaCollision::HitEnemy() {
  // Set before the early return below, so a piece that was not thrown at an enemy is used up as
  // well, though without quest progress, sound or vibration.
  hasCollided_ = true;
  SetPlaying(trailParticles, false);
  SetPlaying(hitParticles, true);
  if (!isTargetToEnemy) return;
  const bool isBrick = powerType == PowerUps::Lego;
  QuestsManager::QuestActionDone.Raise(isBrick ? QuestsType::UseLego : QuestsType::UseBanana);
  SoundManager::Instance().PlaySoundEffect(isBrick ? SoundNames::Hit : SoundNames::SlipAndImpact);
  Device::Vibrate(Haptic::Medium);
}

}  // namespace game
