#pragma once

#include "game/level/definition/level_records.h"

namespace engine {
class Camera;
}

namespace game {

/// Has the scenery below its roots drawn in one go.
class BatchOnInstantiate : public Component {
 public:
  static void Describe(Schema<BatchOnInstantiate>& schema);

  Vec3 originalPosition{0};
  std::vector<Ref<SceneObject>> batchRoots;

  void PlaceAtPosition() { Object().SetPosition(originalPosition); }

 private:
  void OnCreate() override;
};

/// Widens a camera's view on a screen narrower than 9:16, so that as much is seen across.
class CameraScalar : public Component {
 public:
  static constexpr float refScreen = 0.5625f;

  static void Describe(Schema<CameraScalar>& schema);

  Ref<Camera> camera;

  static float curRatio();
  static float deltaRatio() { return refScreen / curRatio(); }

 private:
  void OnStart() override;
};

/// Turns the rays behind a prize.
class RotateUIGlow : public Component {
 public:
  static void Describe(Schema<RotateUIGlow>& schema);

  float speed = 0;  ///< Degrees a second.

 private:
  void OnFrame(float dt) override { Object().Rotate({0, 0, speed * dt}); }
};

/// Creates a layout on its own, to try it out.
class EnvironmentTest : public Component {
 public:
  static void Describe(Schema<EnvironmentTest>& schema);

  EnvironmentData levelEnvironment;

 private:
  void OnStart() override;
};

}  // namespace game
