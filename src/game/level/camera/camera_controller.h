#pragma once

#include "engine/camera/camera.h"
#include "engine/camera/camera_collider.h"
#include "engine/camera/clear_shot.h"
#include "engine/render/lighting.h"
#include "engine/ui/controls/joystick.h"
#include "game/core/generic_singleton.h"
#include "game/level/game_states.h"

namespace game {

enum class CameraProperty { Distance, Rotation };

/// Directs the gameplay scene's cameras: which is live, how the follow camera frames the child, and the vignette.
class CameraController : public GenericSingleton<CameraController> {
 public:
  static void Describe(Schema<CameraController>& schema);

  Ref<SceneObject> camBrain;
  Ref<SceneObject> secondCamBrain;  ///< Films the child for the success panel.
  Ref<VirtualCamera> followCam;
  Ref<VirtualCamera> endCam;
  Ref<ClearShot> caughtShot;
  Ref<VirtualCamera> introCam;
  Ref<VirtualCamera> reactionCam;
  Ref<VirtualCamera> hulkCamera;
  Ref<VirtualCamera> optionsCamera;
  Ref<VirtualCamera> rideCamera;
  Ref<VirtualCamera> mainMenuCam;
  Ref<VirtualCamera> powerUpReactVCam;
  Ref<SceneObject> powerReactScreen;
  float camLiveTime = 2;

  float minScreenPosx = 0.4f;  ///< Where the child is framed while it heads right,
  float maxScreenPosx = 0.6f;  ///< and left.
  float zoomDistance = 5.5f;
  float zoomDuration = 0.5f;
  float zoomRotation = 40;
  float camDistance = 4.5f;
  float camRotationX = 40;
  float panTime = 1;
  float panSpan = 5;

  Ref<Joystick> stick;
  Ref<Vignette> vigenette;
  Color motionBlurColor;

  Ref<Camera> MainCamera() const { return mainCam_; }
  Ref<Camera> SecondaryCamera() const { return secondaryCam_; }

  void SwitchCamera(GameStates state);
  void SetUpIntroCam();
  void SetUpReactionCam();
  void EndReaction() { SwitchCamera(GameStates::ReactionComplete); }
  void SetUpOptionsCam();
  void SetUpRideCamera(Ref<Transform> camPos);

  /// With `status`, it goes live a second later.
  void SetupCaughtCamera(Ref<Transform> target, bool status);

  /// `val` is the follow camera's distance and pitch.
  void AssignLevelCamValues(Vec2 val);
  void CollectZoom(bool isDefault, Vec2 val);
  void ZoomOut() { CollectZoom(true, {}); }

  /// Adds `num` to it, and answers with the new value.
  float UpdateCameraProperty(CameraProperty property, float num);

  /// Looks that many degrees aside for a while.
  void PanPlayerCamera(float value);

  /// Three pulses, the fainter the higher the phase. There is none above 3.
  void VigenetteEffect(int phase);
  void ToggleMotionBlur(float time);
  void UnToggleMotionBlur(float time);

  void AssignPowerUpCam(Ref<Transform> target);
  void SetUpPowerUpReaction(Ref<Transform> target);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame(float dt) override;

  float Pitch() const;
  void SetPitch(float pitch);
  Routine Zoom(Vec2 to);
  Routine Pan(float value);
  Routine TurnTo(float yaw);
  Routine Pulse(float falloff);
  Routine FadeVignette(float falloff, float seconds);

  Ref<Camera> mainCam_;
  Ref<Camera> secondaryCam_;
  Ref<CameraCollider> camCollider_;
};

}  // namespace game
