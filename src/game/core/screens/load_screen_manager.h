#pragma once

#include "game/core/generic_singleton.h"
#include "game/core/prelude.h"
#include "game/core/screens/screen_cover.h"

namespace game {

/// The loading screen, which outlives the scenes whose changes it covers.
class LoadScreenManager : public GenericSingleton<LoadScreenManager>, public ScreenCover {
 public:
  static void Describe(Schema<LoadScreenManager>& schema);

  static inline RunEvent<> LoadScreenClosed;

  LoadScreenManager() : ScreenCover(*this, LoadScreenClosed, 4) {}

  Ref<Picture> splashImage;
  Ref<SceneObject> logoImage;
  Ref<SceneObject> rays;

  /// The first load of the gameplay scene. Later calls do nothing.
  void LoadGame();

  /// A blocking panel stays up until CloseLoadingPanel.
  void LoadingScreen(bool isBlocking);

  void FadeOutScreen() { FadeThroughBlack(nullptr, fadeTime); }

 private:
  void OnStart() override;
  Routine PrepareGameAhead();

  bool hasLoadedGame_ = false;
};

}  // namespace game
