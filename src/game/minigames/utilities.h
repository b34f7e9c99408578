#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/physics/contacts.h"
#include "game/core/prelude.h"

namespace game::OmraTeam::Minigames {

/// Destroys its object a while after it starts; 0 keeps it.
class SelfDestruct : public Component {
 public:
  static void Describe(Schema<SelfDestruct>& schema);

  float selfdestruct_in = 4;

 private:
  void OnStart() override;
};

/// Destroys its object a while after each collision, while it may.
class AutoDestroy : public Component, public ContactListener {
 public:
  static void Describe(Schema<AutoDestroy>& schema);

  bool canDestroy = false;
  float time = 0;

 private:
  void OnCollisionEnter(const Collision&) override;
};

/// Keeps its object at an offset from a target, at once or easing after it.
class SimpleFollow : public Component {
 public:
  static void Describe(Schema<SimpleFollow>& schema);

  Ref<Transform> target;
  float followSpeed = 5;
  Vec3 offset{0};
  bool snap = true;

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
};

/// Swaps which of two cameras is live.
class CustomCameraBlender : public Component {
 public:
  static void Describe(Schema<CustomCameraBlender>& schema);

  Ref<VirtualCamera> vCam1;
  Ref<VirtualCamera> vCam2;
  float blendDuration = 0.5f;

  void StartBlend();

 private:
  Routine Blend();
};

/// Holds its virtual camera at one height.
class CustomLockCameraY : public CameraExtension {
 public:
  static void Describe(Schema<CustomLockCameraY>& schema);

  float m_YPosition = 10;

  void AfterStage(const VirtualCamera& camera, CameraStage stage, CameraShot& shot, float dt) override;
};

/// Sends the player that runs into it back to the depth of `startPos`.
class kResetPosZ : public Component, public ContactListener {
 public:
  static void Describe(Schema<kResetPosZ>& schema);

  Ref<Transform> startPos;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace game::OmraTeam::Minigames
