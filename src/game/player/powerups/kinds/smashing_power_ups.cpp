/*
 * Two ways of knocking enemies over by touch, a roll and a giant, on one base. The base listens to
 * the contact handler and hands each touched enemy to the kind's Smash, which ends in KnockOver:
 * at once for a moving roll, some frames later for the giant. The giant also begins with a
 * cut-scene, during which the camera and the child's input are taken over. CutSceneComplete gives
 * them back, called either by the cut-scene itself or by End when the power-up stops too early.
 */
#include "engine/animation/timeline_player.h"
#include "engine/camera/impulse_source.h"
#include "engine/device/device.h"
#include "engine/render/model_renderer.h"
#include "game/ai/enemy_ai.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/levels_manager.h"
#include "game/player/contacts/collision_controller.h"
#include "game/player/movement/k_third_person_controller.h"
#include "game/player/player_effects.h"
#include "game/player/powerups/power_up.h"
#include "game/player/powerups/power_up_controller.h"

namespace game {
namespace {

/// A power-up with which the child knocks over the enemies that it touches. The contact handler reports only those
/// that are on their feet and about their business.
class SmashingPowerUp : public PowerUp {
 public:
  static void Describe(Schema<SmashingPowerUp>& schema) {
    using Self = SmashingPowerUp;
    schema.Extends<PowerUp>();
    schema.RequiredFields<&Self::controller, &Self::collisionDetection, &Self::babyRig, &Self::AnimationEvent>();
  }

  Ref<kThirdPersonController> controller;
  Ref<CollisionController> collisionDetection;
  Ref<Transform> babyRig;
  AnimatorEvent AnimationEvent;

  // Runs on enabling and again at each NextTask. Without the Cancel, a listener that is still
  // there would be doubled and one touch would smash twice.
  void SubscribeSmashEvent() {
    smashes_.Cancel();
    smashes_ = collisionDetection->EnemyCollided.Add(this, &SmashingPowerUp::Smash);
  }

 protected:
  // The enemy must carry an EnemyAI. An ImpulseSource on this object is optional here, and without
  // one the hit just does not shake the camera.
  void KnockOver(SceneObject& enemy, Vec3 point, PlayerEffectTypes effect) {
    enemy.GetComponent<EnemyAI>()->Smashed();
    PlayEffect(effect, point);
    SoundManager::Instance().PlaySoundEffect(SoundNames::HardHit);
    Device::Vibrate(Haptic::Heavy);
    if (const auto shake = GetComponent<ImpulseSource>()) shake->GenerateImpulse();
  }

 private:
  virtual void Smash(Ref<SceneObject> enemy, Vec3 collidePoint) = 0;

  // The contact handler forgets its listeners whenever it is disabled.
  void OnEnable() override {
    SubscribeSmashEvent();
    WhileEnabled(LevelsManager::NextTask, &SmashingPowerUp::SubscribeSmashEvent);
  }
  void OnDisable() override { smashes_.Cancel(); }

  Subscription smashes_;
};

/// Rolling head over heels. It smashes only on the move.
class PowerUpRoll : public SmashingPowerUp {
 public:
  static void Describe(Schema<PowerUpRoll>& schema) {
    schema.Extends<SmashingPowerUp>();
    schema.RequiredFields<&PowerUpRoll::rollParticles>();
  }

  Ref<ParticleSystem> rollParticles;

 private:
  // The threshold is the one that PowerUpController::CheckActivePowerUp uses, so both agree on
  // when a roll counts: 0.2 is too little, 0.3 is enough.
  bool IsRolling() const { return controller->inputMagnitude >= kRollingInput; }

  void Begin() override {
    Count(QuestsType::UseRolling);
    AnimationEvent.Invoke(PlayerStates::Roll);
    controller->StartRoll();
    LevelsManager::Instance().EnableDefaultCostume();
    ScaleRig(babyRig, 1.2f, 0.5f);
  }

  void End() override {
    LevelsManager::Instance().DisableDefaultCostume();
    // The same pose a second time toggles the roll off again, so it has to be sent exactly once in
    // Begin and once here.
    AnimationEvent.Invoke(PlayerStates::Roll);
    controller->StartRun();
    ScaleRig(babyRig, 1, 0.5f);
  }

  void OnFrame(float) override { IsRolling() ? rollParticles->Play() : rollParticles->Stop(); }

  void Smash(Ref<SceneObject> enemy, Vec3 collidePoint) override {
    if (IsRolling()) KnockOver(*enemy, collidePoint, PlayerEffectTypes::RollHitEffect);
  }
};

/// The giant. Its cut-scene signals Grow, and CutSceneComplete at its end.
class PowerUpHulk : public SmashingPowerUp {
 public:
  static void Describe(Schema<PowerUpHulk>& schema) {
    using Self = PowerUpHulk;
    schema.Extends<SmashingPowerUp>();
    schema.RequiredFields<&Self::cutScene, &Self::bodyGeo, &Self::giantBody>();
    schema.Fields<&Self::normalBody>();
    schema.Operations<&Self::Grow, &Self::CutSceneComplete>();
  }

  Ref<TimelinePlayer> cutScene;
  Ref<ModelRenderer> bodyGeo;
  Ref<Material> normalBody;
  Ref<Material> giantBody;

  void StartCutscene() {
    Log::Info("hulk StartCutscene");
    isInIntro_ = true;
    cutScene->Play();
  }

  void Grow(float scale) {
    bodyGeo->SetMaterial(giantBody);
    // OutBack swells a little past `scale` before it settles there.
    ScaleRig(babyRig, scale, 0.3f).WithEase(Ease::OutBack);
    GetComponent<ImpulseSource>()->GenerateImpulse();
  }

  void CutSceneComplete() {
    Log::Info("hulk CutSceneComplete");
    // Cleared before anyone is notified, so that an End set off by one of the calls below does not
    // complete the intro a second time.
    isInIntro_ = false;
    LevelsManager::NotifySubscribers(GameStates::HulkEnd);
    cutScene->Stop();
    LevelsManager::NotifySubscribers(GameStates::PowerUpActivate);
    CameraController::Instance().SwitchCamera(GameStates::HulkEnd);
    LevelsManager::PowerUpCollectionState(false);
  }

 private:
  static constexpr int kFramesToImpact = 15;

  void Begin() override {
    Log::Info("hulk Activate");
    // A disguise that is still active may have shrunk the child out of sight; pausing it brings
    // the child back for the cut-scene.
    LevelsManager::Instance().powerController->PauseHidePower();
    LevelsManager::NotifySubscribers(GameStates::HulkStart);
    controller->StartHulk();
    FaceCamera();
    LevelsManager::PowerUpCollectionState(true);
    CameraController::Instance().SwitchCamera(GameStates::HulkStart);
    StartCutscene();
    AnimationEvent.Invoke(PlayerStates::Hulk);
  }

  void End() override {
    if (isInIntro_) CutSceneComplete();  // Or the stick and the camera would never come back.
    bodyGeo->SetMaterial(normalBody);
    ScaleRig(babyRig, 1, 0.3f);
    AnimationEvent.Invoke(PlayerStates::Hulk);
    controller->StartRun();
  }

  void FaceCamera() {
    SceneObject& child = controller->Object();
    child.LookAt(child.Position() +
                 Flat(CameraController::Instance().MainCamera()->Object().Position() - child.Position()));
    // The smoothed input and the direction are cleared along with the input, or they would carry
    // the old movement on into the intro.
    controller->input = controller->inputSmooth = controller->moveDirection = Vec3(0);
  }

  void Smash(Ref<SceneObject> enemy, Vec3 collidePoint) override {
    StartRoutine(WaitForAnimation(enemy, collidePoint));
    AnimationEvent.Invoke(PlayerStates::Smash);
    // This one goes with the swing; KnockOver vibrates again at the impact.
    Device::Vibrate(Haptic::Heavy);
  }

  Routine WaitForAnimation(Ref<SceneObject> enemy, Vec3 collidePoint) {
    // The wait is in frames, not in seconds: 15 of them take a quarter of a second at 60 frames
    // per second and half a second at 30.
    for (int frame = 0; frame < kFramesToImpact; ++frame) co_await NextFrame();
    KnockOver(*enemy, collidePoint, PlayerEffectTypes::HulkHitEffect);
    // Counted for each enemy knocked over, whereas the roll counts once, when it begins.
    Count(QuestsType::UseHulkMode);
  }

  bool isInIntro_ = false;
};

const Registered<PowerUpRoll, PowerUpHulk> registered;

}  // namespace
}  // namespace game
