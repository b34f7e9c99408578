#pragma once

#include "game/core/prelude.h"

namespace engine {
class Camera;
}

namespace game {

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

}  // namespace game
