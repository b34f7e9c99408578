/*
 * Runs a cycle of throws at enemies that chase the child. OnFrame picks the enemy, AimAt puts a
 * piece in the hand and asks for the throwing animation, ThrowObject lets go, and a routine flies
 * the piece to its target. pauseUpdate_ holds off the next aim from AimAt until StartAgain, and
 * throwObject_ refers to the piece until it arrives.
 */
#include "game/player/powerups/kinds/power_up_banana.h"

#include "game/ai/enemy_ai.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"
#include "game/player/powerups/kinds/banana_collision.h"

namespace game {

const Registered<PowerUpBanana, EnemyHitPoints, BananaLegoState> registered;

void PowerUpBanana::Describe(Schema<PowerUpBanana>& schema) {
  using Self = PowerUpBanana;
  schema.Extends<PowerUp>();
  schema.RequiredFields<&Self::leftHandBone, &Self::AnimationEvent>();
  schema.Fields<&Self::throwAngle, &Self::maxDistanceFromEnemy, &Self::gravity>();
}

void PowerUpBanana::Begin() {
  // OnFrame reads curLevel without a test of its own, so it must stay idle when there is none.
  startUpdate_ = static_cast<bool>(LevelsManager::Instance().curLevel);
  if (!startUpdate_) Log::Warning("OT >> Caught Exception : there is no level");
}

// Hiding it, or the child, ends the routines of a throw.
void PowerUpBanana::OnDisable() {
  // The routine that would have lifted the pause may have ended with the throw. Left set, it would
  // block all further throws.
  pauseUpdate_ = false;
  const Ref<BananaCollision> piece = std::exchange(throwObject_, nullptr);
  // A piece already in flight falls to the ground; one still in the hand is destroyed.
  if (piece) piece->isTargetToEnemy ? piece->Drop() : piece->Object().Destroy();
}

void PowerUpBanana::OnFrame(float) {
  if (!startUpdate_ || pauseUpdate_) return;
  // Takes the first match in the list's order, which need not be the nearest.
  for (const Ref<EnemyAI>& enemy : LevelsManager::Instance().curLevel->AI) {
    const float distance = glm::distance(enemy->Object().Position(), Object().Position());
    if (enemy->Object().IsActive() && enemy->IsChasingPlayer() && distance <= maxDistanceFromEnemy)
      return AimAt(*enemy);
  }
}

void PowerUpBanana::AimAt(const EnemyAI& enemy) {
  pauseUpdate_ = true;
  throwObject_ = Instantiate("HitPowerUps/" + EnumName(power), leftHandBone)->GetComponent<BananaCollision>();
  PanTowards(enemy);
  const EnemyHitPoints& points = *enemy.GetComponent<EnemyHitPoints>();
  target_ = power == PowerUps::Banana ? points.bananaPeelPos : points.legoHeadPos;
  AnimationEvent.Invoke(PlayerStates::ThrowBananaLego);
}

void PowerUpBanana::PanTowards(const EnemyAI& enemy) const {
  CameraController& cameras = CameraController::Instance();
  const Bounds body = enemy.GetComponent<Collider>()->WorldBounds();
  if (cameras.MainCamera()->ViewFrustum().Touches(Bounds::Around(body.Center(), body.Size() / 2.f))) return;
  // The sign gives the side: an enemy 3 to the left yields -3 and a pan of -90. One exactly ahead
  // or behind yields 0 and no pan.
  const float side = glm::dot(enemy.Object().Position() - Object().Position(), Object().Right());
  if (side != 0) cameras.PanPlayerCamera(side < 0 ? -90 : 90);
}

void PowerUpBanana::ThrowObject() {
  // isTargetToEnemy also marks a piece as released, so a repeated call can't throw it twice.
  if (!throwObject_ || throwObject_->isTargetToEnemy) return;
  throwObject_->isTargetToEnemy = true;
  throwObject_->PlayTrail();
  SoundManager::Instance().PlaySoundEffect(SoundNames::Throw);
  StartRoutine(SimulateProjectileTranslate(throwObject_));
}

// It rises on an arc, and then homes in, since the enemy has run on meanwhile.
Routine PowerUpBanana::SimulateProjectileTranslate(Ref<BananaCollision> piece) {
  const Ref<SceneObject> body = piece->Object();
  body->SetParent(nullptr);
  const float angle = glm::radians(throwAngle);
  // The floor keeps the flight time below from becoming 0 / 0 when the piece is already at its
  // target.
  const float distance = std::max(glm::distance(target_->Position(), body->Position()), 1e-5f);
  // The launch speed whose range on level ground equals the distance. With distance 9.8, gravity
  // 9.8 and 45 degrees, speed is 9.8, ahead and up are about 6.93, and half is about 0.71, just
  // when the climb ends.
  const float speed = std::sqrt(distance * gravity / std::sin(2 * angle));
  const float ahead = speed * std::cos(angle), up = speed * std::sin(angle);
  const float half = distance / ahead / 2;
  body->LookAt(target_->Position());
  co_await NextFrame();

  for (float t = 0; t < half; t += Clock::Delta()) {
    body->SetPosition(body->Position() + body->TransformDirection({0, up - gravity * t, ahead}) * Clock::Delta());
    co_await NextFrame();
  }
  const Vec3 top = body->Position();
  for (float t = 0; t < half; t += Clock::Delta()) {
    // Goes from the fixed top to where the target is now, so the piece closes in however the enemy
    // moves.
    body->SetPosition(Lerp(top, target_->Position(), t / half));
    co_await NextFrame();
  }
  // The last step of the loop falls short of the full way.
  body->SetPosition(target_->Position());
  piece->Drop();
  // Cleared before the wait, so that being disabled meanwhile does not touch a piece that has
  // arrived.
  throwObject_ = nullptr;
  co_await StartAgain(1);
}

Routine PowerUpBanana::StartAgain(float delay) {
  co_await Seconds(delay);
  pauseUpdate_ = false;
}

void EnemyHitPoints::Describe(Schema<EnemyHitPoints>& schema) {
  schema.RequiredFields<&EnemyHitPoints::bananaPeelPos, &EnemyHitPoints::legoHeadPos>();
}

void BananaLegoState::Describe(Schema<BananaLegoState>& schema) { schema.Operations<&BananaLegoState::OnStateExit>(); }

// At weight 0 the layer no longer affects the pose.
void BananaLegoState::OnStateExit(const std::string& layer) { GetComponent<Animator>()->SetLayerWeight(layer, 0); }

}  // namespace game
