#pragma once

#include "game/core/prelude.h"
#include "game/core/screens/screen_cover.h"

namespace game {

/// A splash that stands alone: its bar runs first, and then it loads the gameplay scene.
class SplashScreen : public Component {
 public:
  static void Describe(Schema<SplashScreen>& schema);

  Ref<Picture> filler;
  Ref<SceneObject> loading;  ///< Content's own; the bar does without it.
  float splashWaitTime = 3;
  Ref<Animator> runAnimator;
  Ref<Rect> runSpriteRect;
  Ref<Rect> targetRect;
  Ref<Rect> initialRect;

  void LoadGame() { StartRoutine(SplashWait()); }

 private:
  Routine SplashWait();
};

}  // namespace game
