#include "game/core/sound/sound_manager.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/levels_manager.h"
#include "game/player/contacts/collision_controller.h"
#include "game/player/movement/k_third_person_controller.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

bool IsAnyPowerUpActive() { return LevelsManager::Instance().CheckAnyActivePowerUp(); }

}  // namespace

bool CollisionController::IsActive(PowerUps power) {
  return LevelsManager::Instance().CheckActivePowerUp(power, false);
}

void CollisionController::EnterHazard(Collider& hazard) {
  using enum PowerUps;
  const std::string& tag = hazard.Object().tag;
  if (tag == "Death" && !IsActive(Balloon)) Die(Doom::Zone);
  if (tag == "Cactus" && !IsActive(hoverboard)) Die(Doom::Cactus);
  if (tag == "Web" && !IsActive(Roll) && !IsActive(Hulk) && !IsActive(Sprint)) EnterWeb();
  if (tag == "Slippery" && !IsAnyPowerUpActive() && slipperyZones_.Enter(hazard)) BeginSlippery();
  if (tag == "Sticky" && !IsAnyPowerUpActive() && stickyZones_.Enter(hazard)) {
    Say(PlayerStates::Grunt);
    AnimationEvent.Invoke(PlayerStates::StickyWalk);
  }
}

void CollisionController::OnTriggerStay(Collider& other) {
  const std::string& tag = other.Object().tag;
  if (tag == "Slippery" && slipperyZones_.IsFirst(other) && !IsAnyPowerUpActive() && player_->input == Vec3(0))
    GetComponent<Rigidbody>()->AddForce(enterDirection_ * player_->freeSpeed.walkSpeed, ForceMode::VelocityChange);

  if (tag == "Sticky" && stickyZones_.IsInside() && !IsAnyPowerUpActive()) {
    player_->Pace().Begin(&stickyZones_, [this](kMovementSpeed& profile, float& drag) {
      SlowDown(profile);
      profile.rotationSpeed = slipperyRotateSpeed;
      drag = slipperyDrag;
    });
  }
}

void CollisionController::LeaveHazard(Collider& hazard) {
  const std::string& tag = hazard.Object().tag;
  if (tag == "Slippery" && slipperyZones_.Leave(hazard)) EndSlippery();
  if (tag == "Sticky" && stickyZones_.Leave(hazard)) EndSticky();
  if (tag == "Web" && isCaughtInWeb_) AnimationEvent.Invoke(PlayerStates::SpiderJump);
}

void CollisionController::SlowDown(kMovementSpeed& profile) const {
  profile.walkSpeed = slipperywalkSpeed;
  profile.runningSpeed = slipperyRunSpeed;
  profile.sprintSpeed = SlipperysprintSpeed;
}

void CollisionController::BeginSlippery() {
  Say(PlayerStates::Slip);
  SlipperyParticle->Object().SetParent(PlayerInsideRoot, Keep::LocalPlace);
  SlipperyParticle->emitting = true;
  AnimationEvent.Invoke(PlayerStates::Slip);
  player_->Pace().Begin(&slipperyZones_, [](kMovementSpeed& profile, float&) {
    profile.walkSpeed *= 2;
    profile.runningSpeed *= 2;
  });
  Rigidbody& body = *GetComponent<Rigidbody>();
  enterDirection_ = Normalized(body.Velocity());
  body.SetVelocity(enterDirection_ * player_->freeSpeed.walkSpeed);
  player_->lockRotation = true;
}

void CollisionController::EndSlippery() {
  SlipperyParticle->emitting = false;
  AnimationEvent.Invoke(PlayerStates::ExitSlip);
  player_->lockMovement = player_->lockRotation = false;
  player_->Pace().End(&slipperyZones_);
}

void CollisionController::EndSticky() {
  AnimationEvent.Invoke(PlayerStates::ExitStickyWalk);
  player_->Pace().End(&stickyZones_);
}

void CollisionController::EnterWeb() {
  AnimationEvent.Invoke(PlayerStates::CaughtInWeb);
  isCaughtInWeb_ = true;
  player_->Pace().Begin(&isCaughtInWeb_, [this](kMovementSpeed& profile, float&) { SlowDown(profile); });
  LevelsManager::Instance().EnableSpiderCostume();
}

void CollisionController::PowerUpActivateWeb() {
  if (!std::exchange(isCaughtInWeb_, false)) return;
  AnimationEvent.Invoke(PlayerStates::ExitSpiderWeb);
  player_->Pace().End(&isCaughtInWeb_);
  CallLater(1, [this] {
    LevelsManager& hub = LevelsManager::Instance();
    hub.CheckActivePowerUp(PowerUps::Roll, true) ? hub.EnableDefaultCostume() : hub.DisableSpiderCostume();
    webEffect->Play();
  });
}

void CollisionController::TakeBullet() {
  using enum PowerUps;
  if (IsActive(unicorn) || IsActive(hoverboard) || IsActive(Hulk) || bulletHitCount_ == bulletHitDeath) return;
  if (++bulletHitCount_ == bulletHitDeath) return Die(Doom::Bullets);
  player_->Pace().Begin(&bulletHitCount_, [this](kMovementSpeed& profile, float&) { SlowDown(profile); });
  AnimationEvent.Invoke(PlayerStates::BulletHit);
  SoundManager::Instance().PlaySoundEffect(SoundNames::BulletHit);
  CameraController::Instance().VigenetteEffect(1);
}

void CollisionController::PowerUpActivate() {
  if (std::exchange(bulletHitCount_, 0) == 0) return;
  player_->Pace().End(&bulletHitCount_);
  AnimationEvent.Invoke(PlayerStates::ExitStickyWalk);
}

// The waits are delayed calls, so that the attempt ends even if the child is hidden meanwhile.
void CollisionController::Die(Doom doom) {
  LevelsManager& hub = LevelsManager::Instance();
  if (hub.HasAttemptEnded()) return;
  hub.DeathTrigger = true;
  UIManager::Instance().DisableJoystick();
  hub.Mudfail();
  player_->HaultMovement();
  if (doom == Doom::Cactus) AnimationEvent.Invoke(PlayerStates::BulletHit);
  AnimationEvent.Invoke(PlayerStates::Death);
  if (doom == Doom::Zone) CameraController::Instance().VigenetteEffect(3);

  CallLater(2, [this] {
    player_->StartMovement();
    LevelsManager::NotifySubscribers(GameStates::Fail);
    CallLater(3, [this] { AnimationEvent.Invoke(PlayerStates::ExitDeath); });
  });
}

}  // namespace game
