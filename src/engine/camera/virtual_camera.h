#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

class VirtualCamera;

/// What a camera is to show.
struct CameraShot {
  Vec3 position{0};
  Quat rotation;
  float fieldOfView = 60;
};

/// Keeps the camera's own rotation, and moves it so that what it follows is seen at one place of the screen. A damping
/// is the seconds that it takes to catch up.
struct Framing {
  static void Describe(Schema<Framing>& schema);

  Vec3 targetOffset{0};  ///< From the target to the point that is framed.
  float screenX = 0.5f;  ///< From the left, in 0..1.
  float screenY = 0.5f;  ///< From the top.
  float cameraDistance = 10;
  Vec3 damping{0.5f};  ///< Along the camera's axes.
  Vec2 deadZone{0};    ///< The width and height, in shares of the screen, in which the target moves unfollowed.
};

/// Keeps the camera at an offset from what it follows.
struct Trailing {
  static void Describe(Schema<Trailing>& schema);

  Vec3 offset{0, 2, -5};
  Vec3 damping{0};               ///< Along the axes of the offset.
  bool turnsWithTarget = false;  ///< The offset turns with the target's yaw.
};

enum class CameraStage { Body, Aim, Finalize };

/// A component beside a VirtualCamera that has a say in its shot after each stage.
class CameraExtension : public Component {
 public:
  /// `dt` is infinite when the shot is to start afresh.
  virtual void AfterStage(const VirtualCamera& camera, CameraStage stage, CameraShot& shot, float dt) = 0;
};

/// A point of view that a CameraBrain may take. It starts from its transform, which it never changes.
class VirtualCamera : public Component {
 public:
  static void Describe(Schema<VirtualCamera>& schema);

  int priority = 10;  ///< Of two that are equal, the one enabled later is live.
  float fieldOfView = 60;
  std::optional<float> blendTime;  ///< Of a change to this camera, in place of the brain's. 0 cuts.

  Ref<Transform> follow;
  std::optional<Framing> framing;
  Trailing trailing;  ///< Used if there is no framing.

  Ref<Transform> lookAt;
  Vec3 lookOffset{0};
  float lookDamping = 0;

  /// As of the last frame.
  const CameraShot& CurrentShot() const { return shot_; }

  /// The point that it looks at, or else the one that it follows.
  std::optional<Vec3> Subject() const;

  /// Skips the damping once, as after a teleport of what it follows.
  void Snap() { fresh_ = true; }

 protected:
  /// Works out this frame's shot.
  virtual CameraShot FrameShot(float dt);

 private:
  friend class CameraRig;
  friend class ClearShot;

  void OnEnable() override;
  void OnDisable() override;

  void Update(float dt);
  Vec3 FramedPosition(const CameraShot& shot, float dt);
  Vec3 TrailedPosition(float dt);
  void Extend(CameraStage stage, CameraShot& shot, float dt);

  CameraShot shot_;
  Vec3 tracked_{0};  ///< Lags behind what it follows.
  Vec3 watched_{0};  ///< Lags behind what it looks at.
  Ref<Transform> followed_;
  Ref<Transform> lookedAt_;
  bool fresh_ = true;
};

/// The share of the way to go in `dt`, so that all but a hundredth is gone after `damping` seconds.
float CatchUpShare(float damping, float dt);

}  // namespace engine
