/*
 * Defines the power-ups that change how the child moves or what it wears. Four of them pair a
 * Begin that switches something on with an End that puts it back, and sprint, hop and balloon do
 * so through kThirdPersonController. The classes sit in an unnamed namespace, so other files can't
 * name them, and the registration at the end must list each one.
 */
#include "game/level/levels_manager.h"
#include "game/player/movement/k_third_person_controller.h"
#include "game/player/powerups/kinds/mesh_trail.h"
#include "game/player/powerups/power_up.h"
#include "game/ui/widgets.h"

namespace game {
namespace {

/// Fast running, with afterimages while the stick is held.
class PowerUpSprint : public PowerUp {
 public:
  static void Describe(Schema<PowerUpSprint>& schema) {
    schema.Extends<PowerUp>();
    schema.RequiredFields<&PowerUpSprint::controller, &PowerUpSprint::characterTrail>();
  }

  Ref<kThirdPersonController> controller;
  Ref<MeshTrail> characterTrail;

  // Clears the afterimages only; the controller is not told to stop sprinting.
  void Pause() override { characterTrail->TrailStop(); }
  // True stops the trail and false starts it. Repeated false signals do no harm, since TrailActive
  // keeps to one running routine.
  void ShowCharacterTrail(bool state) { state ? characterTrail->TrailStop() : characterTrail->TrailActive(); }

 private:
  void OnEnable() override { WhileEnabled(LevelsManager::HidePlayer, &PowerUpSprint::ShowCharacterTrail); }

  // The controller refuses a child that is not on the ground yet, as after a balloon.
  void OnFrame(float) override {
    // Asks again each frame until isSprinting is set, so a sprint that was refused in Begin starts
    // once the child is back on the ground.
    if (!controller->isSprinting) controller->Sprint(true);
  }

  void Begin() override {
    Count(QuestsType::UseSpeed);
    controller->Sprint(true);
  }

  void End() override {
    controller->Sprint(false);
    // Stopping the trail also hides the afterimages that are still fading, so none of them
    // outlasts the sprint.
    characterTrail->TrailStop();
  }
};

/// Hopping in spring shoes.
class PowerUpHop : public PowerUp {
 public:
  static void Describe(Schema<PowerUpHop>& schema) {
    using Self = PowerUpHop;
    schema.Extends<PowerUp>();
    schema.RequiredFields<&Self::controller, &Self::playerRigRef, &Self::leftJumpShoe, &Self::rightJumpShoe,
                          &Self::AnimationEvent>();
    schema.Fields<&Self::rigChangeYPos>();
  }

  Ref<kThirdPersonController> controller;
  Ref<Transform> playerRigRef;
  // Local height of the rig while the shoes are on; without them it is 0.
  float rigChangeYPos = 0.128f;
  Ref<SceneObject> leftJumpShoe;
  Ref<SceneObject> rightJumpShoe;
  AnimatorEvent AnimationEvent;

 private:
  void Begin() override {
    Count(QuestsType::UseHopping);
    Wear(true);
    controller->StartHop();
  }

  void End() override {
    Wear(false);
    controller->StartRun();
  }

  void Wear(bool shoes) {
    // Sets the height outright instead of adding to it, so putting the shoes on twice does not
    // lift the child twice. It also sets x and z to 0, so an offset given to the rig there would
    // be lost.
    playerRigRef->SetLocalPosition({0, shoes ? rigChangeYPos : 0, 0});
    SetShown(shoes, leftJumpShoe, rightJumpShoe);
    AnimationEvent.Invoke(PlayerStates::Hop);
  }
};

/// Floating under a balloon.
class PowerUpBalloon : public PowerUp {
 public:
  static void Describe(Schema<PowerUpBalloon>& schema) {
    using Self = PowerUpBalloon;
    schema.Extends<PowerUp>();
    schema.RequiredFields<&Self::controller, &Self::balloon, &Self::playerShadow, &Self::AnimationEvent>();
  }

  Ref<kThirdPersonController> controller;
  Ref<SceneObject> balloon;
  Ref<SceneObject> playerShadow;
  AnimatorEvent AnimationEvent;

 private:
  void Begin() override {
    Hold(true);
    controller->StartFloating();
  }

  void End() override {
    Hold(false);
    controller->StopFloating();
  }

  void Hold(bool holds) {
    balloon->SetActive(holds);
    // The shadow shrinks to 0.5 under the balloon and goes back to exactly 1, so its normal scale
    // has to be 1.
    tween::Scale(playerShadow, holds ? 0.5f : 1.f, 0.5f);
    AnimationEvent.Invoke(PlayerStates::Float);
  }
};

/// Goggles, which let the child into a pool.
class PowerUpSwim : public PowerUp {
 public:
  static void Describe(Schema<PowerUpSwim>& schema) {
    schema.Extends<PowerUp>();
    schema.RequiredFields<&PowerUpSwim::goggles>();
  }

  Ref<SceneObject> goggles;

 private:
  // Nothing is passed to a controller here: showing the goggles is all that this class does.
  void Begin() override { Show(goggles); }
  void End() override { Hide(goggles); }
};

/// Shows its object and no more. No kind names it.
class PowerUpSpinach : public PowerUp {
 public:
  static void Describe(Schema<PowerUpSpinach>& schema) {
    schema.Extends<PowerUp>();
    schema.RequiredFields<&PowerUpSpinach::controller>();
    schema.Operations<&PowerUpSpinach::BeatAI>();
  }

  Ref<kThirdPersonController> controller;

  void BeatAI() { controller->HaultMovement(); }
};

const Registered<PowerUpSprint, PowerUpHop, PowerUpBalloon, PowerUpSwim, PowerUpSpinach> registered;

}  // namespace
}  // namespace game
