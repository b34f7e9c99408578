// Ground and wind that change how the child moves. Only content names these.

#include "game/level/levels_manager.h"
#include "game/player/contacts/zones.h"
#include "game/player/hazards/child_trigger.h"
#include "game/player/movement/k_third_person_controller.h"

namespace game {
namespace {

bool IsActive(PowerUps power) { return LevelsManager::Instance().CheckActivePowerUp(power, false); }
bool IsAnyPowerUpActive() { return LevelsManager::Instance().CheckAnyActivePowerUp(); }

/// On the child: takes its grip away on ground that is tagged Slippery.
class SlippperySurface : public Component, public ContactListener {
 public:
  static void Describe(Schema<SlippperySurface>& schema) {
    using Self = SlippperySurface;
    schema.Fields<&Self::slipperyDrag, &Self::slipSmooth, &Self::slipRotation>();
  }

  float slipperyDrag = 0.1f;
  float slipSmooth = 1;
  float slipRotation = 3;

 private:
  void OnStart() override {
    controller_ = GetComponent<kThirdPersonController>();
    if (!controller_) Log::Error("Third Person Controller not found on the player.");
  }

  void OnTriggerEnter(Collider& other) override {
    if (other.Object().tag != "Slippery" || IsActive(PowerUps::Hop) || !zones_.Enter(other)) return;
    controller_->isSLipping = true;
    controller_->Pace().Begin(this, [this](kMovementSpeed& profile, float& drag) {
      drag = slipperyDrag;
      profile.movementSmooth = slipSmooth;
      profile.rotationSpeed = slipRotation;
    });
  }

  void OnTriggerExit(Collider& other) override {
    if (other.Object().tag == "Slippery" && zones_.Leave(other)) RegainGrip();
  }

  void OnDisable() override {
    if (zones_.LeaveAll() && controller_) RegainGrip();
  }

  void RegainGrip() {
    controller_->isSLipping = false;
    controller_->Pace().End(this);
  }

  Ref<kThirdPersonController> controller_;
  Zones zones_;
};

/// Slows all but a sprinting child.
class SlipEffectTrigger : public ChildTrigger {
 public:
  static void Describe(Schema<SlipEffectTrigger>& schema) {
    using Self = SlipEffectTrigger;
    schema.Fields<&Self::slipperyDrag, &Self::slipperywalkSpeed, &Self::slipperyRunSpeed, &Self::slipperyRotateSpeed,
                  &Self::SlipperysprintSpeed>();
  }

  float slipperyDrag = 20;
  float slipperywalkSpeed = 1;
  float slipperyRunSpeed = 1;
  float slipperyRotateSpeed = 2;
  float SlipperysprintSpeed = 1;

 private:
  // A child that has lost is taken away without an exit.
  void OnEnable() override { WhileEnabled(LevelsManager::LevelFail, &SlipEffectTrigger::OnChildExit); }
  void OnDisable() override { OnChildExit(); }

  void OnChildEnter(SceneObject& child) override {
    if (IsActive(PowerUps::Sprint)) return;
    playerController_ = child.GetComponent<kThirdPersonController>();
    playerController_->Pace().Begin(this, [this](kMovementSpeed& profile, float& drag) {
      drag = slipperyDrag;
      profile.walkSpeed = slipperywalkSpeed;
      profile.runningSpeed = slipperyRunSpeed;
      profile.rotationSpeed = slipperyRotateSpeed;
      profile.sprintSpeed = SlipperysprintSpeed;
    });
  }

  void OnChildExit() override {
    if (const auto slowed = std::exchange(playerController_, nullptr)) slowed->Pace().End(this);
  }

  Ref<kThirdPersonController> playerController_;
};

/// A log that lies along x and rolls the child off it, the faster if the child stands still.
class RotationalPlatform : public ChildTrigger {
 public:
  static void Describe(Schema<RotationalPlatform>& schema) {
    using Self = RotationalPlatform;
    schema.Fields<&Self::sideWayForce, &Self::additionalForceMultiplier, &Self::clockwise>();
  }

  float sideWayForce = 1500;
  float additionalForceMultiplier = 5;
  bool clockwise = true;  ///< It rolls towards -z.

 private:
  void OnEnable() override { WhileEnabled(LevelsManager::LevelFail, &RotationalPlatform::OnChildExit); }

  void OnChildEnter(SceneObject& child) override {
    if (IsAnyPowerUpActive()) return;
    controller_ = child.GetComponent<kThirdPersonController>();
    controller_->isLogRotate = true;
  }

  void OnChildStay() override {
    if (!controller_ || IsAnyPowerUpActive()) return;
    const float force = sideWayForce * (controller_->input == Vec3(0) ? additionalForceMultiplier : 1);
    controller_->GetComponent<Rigidbody>()->AddForce((clockwise ? -kForward : kForward) * force);
  }

  // Whatever power-up runs: a child that left the log with one would slide on everywhere until it came back.
  void OnChildExit() override {
    if (controller_) controller_->isLogRotate = false;
  }

  Ref<kThirdPersonController> controller_;
};

/// A volume that blows the child out of it, against its own forward.
class FanController : public ChildTrigger {
 public:
  static void Describe(Schema<FanController>& schema) {
    using Self = FanController;
    schema.Fields<&Self::pushForce, &Self::additionalForceMultiplier, &Self::applyForceInAir>();
  }

  float pushForce = 70;                 ///< An impulse in each step.
  float additionalForceMultiplier = 5;  ///< For a child that stands still.
  bool applyForceInAir = false;

  void ApplyPushForce(float appliedForce) {
    if (playerRigidbody_) playerRigidbody_->AddForce(-Object().Forward() * appliedForce, ForceMode::Impulse);
  }

 private:
  void OnChildEnter(SceneObject&) override {
    playerController_ = kThirdPersonController::Instance();
    if (!playerController_) return Log::Error("CharacterManager or player reference is not set.");
    playerRigidbody_ = playerController_->GetComponent<Rigidbody>();
    if (!playerRigidbody_) Log::Error("Player does not have a Rigidbody component.");
  }

  void OnChildStay() override {
    if (!playerController_ || IsAnyPowerUpActive() || !(applyForceInAir || playerController_->isGrounded)) return;
    ApplyPushForce(pushForce * (playerController_->input == Vec3(0) ? additionalForceMultiplier : 1));
  }

  Ref<kThirdPersonController> playerController_;
  Ref<Rigidbody> playerRigidbody_;
};

const Registered<SlippperySurface, SlipEffectTrigger, RotationalPlatform, FanController> registered;

}  // namespace
}  // namespace game
