#include "game/level/levels_manager.h"
#include "game/player/powerups/power_up.h"
#include "game/ui/widgets.h"

namespace game {
namespace {

/// A disguise, into which the child vanishes whenever the stick is let go.
class PowerUpHide : public PowerUp {
 public:
  static void Describe(Schema<PowerUpHide>& schema) {
    using Self = PowerUpHide;
    schema.Extends<PowerUp>();
    schema.RequiredFields<&Self::playerRigRef, &Self::handBonerRef, &Self::insideObj, &Self::obstacleObj>();
    schema.Fields<&Self::offset, &Self::scaleTime>();
  }

  Ref<Transform> playerRigRef;
  Ref<SceneObject> handBonerRef;
  Ref<SceneObject> insideObj;    ///< The disguise as the child carries it,
  Ref<SceneObject> obstacleObj;  ///< and as it stands over the child.
  Vec3 offset{0};
  float scaleTime = 0.3f;

  void Pause() override { UnhidePlayer(); }
  void HidePower(bool state) { state ? HidePlayer() : UnhidePlayer(); }

  void HidePlayer() {
    SetVisible(false);
    Follow(offset);
    Hide(insideObj);
    Show(obstacleObj);
    ScaleRig(playerRigRef, kGone, scaleTime).OnUpdate([this] { Follow(offset); });
  }

  void UnhidePlayer() {
    SetVisible(true);
    ScaleRig(playerRigRef, 1, scaleTime).OnUpdate([this] { Follow(Vec3(0)); }).OnComplete([this] { Carry(); });
  }

 private:
  static constexpr float kGone = 0.001f;  // Limbs cannot be posed in a space of no size.

  void OnEnable() override { WhileEnabled(LevelsManager::HidePlayer, &PowerUpHide::HidePower); }

  void Begin() override {
    Count(QuestsType::UseHideMode);
    Count(power == PowerUps::Box ? QuestsType::UseCardboard : QuestsType::UseMopHead);
    Carry();
  }

  void End() override {
    SetVisible(true);
    Hide(insideObj, obstacleObj);
    ResetRigScale(playerRigRef);
  }

  void Carry() {
    Show(insideObj);
    Hide(obstacleObj);
  }

  /// Enemies see and catch only what is on the layer Player.
  void SetVisible(bool visible) {
    playerRigRef->Object().Parent()->layer = Layer::Named(visible ? "Player" : "Obstacles");
    handBonerRef->SetActive(visible);
  }

  void Follow(Vec3 shift) { obstacleObj->SetPosition(insideObj->Position() + shift); }
};

/// Leaves a cloud behind every few seconds, which makes an enemy dizzy.
class PowerUpFart : public PowerUp {
 public:
  static void Describe(Schema<PowerUpFart>& schema) {
    schema.Extends<PowerUp>();
    schema.RequiredFields<&PowerUpFart::fartPosition>();
    schema.Fields<&PowerUpFart::fartRepeatTime>();
  }

  Ref<Transform> fartPosition;
  float fartRepeatTime = 3;

 private:
  static constexpr float kLinger = 5;  // Seconds that a cloud lasts beyond the cool-down time.

  void Begin() override { LeaveCloud(); }

  void OnFrame(float dt) override {
    elapsedTime_ += dt;
    if (elapsedTime_ <= fartRepeatTime) return;
    elapsedTime_ = 0;
    PlaySound();
    LeaveCloud();
  }

  void LeaveCloud() {
    Instantiate("HitPowerUps/" + EnumName(power), fartPosition->Position(), fartPosition->Rotation())
        ->DestroyAfter(coolDownTime + kLinger);
  }

  float elapsedTime_ = 0;
};

const Registered<PowerUpHide, PowerUpFart> registered;

}  // namespace
}  // namespace game
