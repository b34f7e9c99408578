#pragma once

#include "game/core/prelude.h"

namespace engine {
class Renderer;
}

namespace game {

/// Fades a wall while it stands between the camera and the child.
class WallTransparency : public Component {
 public:
  static void Describe(Schema<WallTransparency>& schema);

  float transparencyDistance = 5;  ///< How far from the camera a wall is looked for.
  float playerDistance = 5;        ///< How near the child has to be.
  LayerMask wallLayer;
  float transitionSpeed = 1;
  std::vector<Ref<SceneObject>> wallProps;  ///< What hangs on it, and goes when it fades.

 private:
  void OnStart() override;
  void OnFrame(float dt) override;

  void SetTransparent(bool transparent);
  Routine Fade(float opacity, bool showProps);

  Ref<Renderer> rend_;
  Ref<Transform> player_;
  Ref<Transform> camera_;
  RoutineHandle fade_;
  bool isTransparent_ = false;
};

}  // namespace game
