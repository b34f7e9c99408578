#pragma once

#include "game/core/prelude.h"

namespace engine {
class Animator;
class Picture;
class Rect;
}  // namespace engine

namespace game {

/// A bar that fills while the child runs along it.
struct LoadingBar {
  Ref<Picture> loadFiller;
  Ref<Animator> runAnimator;  ///< May be unset.
  Ref<Rect> runSpriteRect;
  Ref<Rect> initialRect;
  Ref<Rect> targetRect;

  void ShowProgress(float progress) const;

  /// From empty to full.
  Routine Fill(float seconds) const;
};

/// The loading panel and the black fade, of which the loading screen and the shared menu each have their own.
class ScreenCover : public LoadingBar {
 public:
  static void Describe(Schema<ScreenCover>& schema);

  Ref<SceneObject> loadingPanel;
  float loadingTime = 5;
  int bgVariants;
  Ref<Picture> fadePanel;
  float fadeTime = 3;

  void CloseLoadingPanel();

 protected:
  /// `closed` loses its handlers when a panel or a fade begins, and is raised when that ends.
  ScreenCover(Component& owner, Event<>& closed, int backgrounds)
      : bgVariants(backgrounds), owner_(owner), closed_(closed) {}

  /// Gives the number of the picture that it has put on `background`.
  int OpenLoadingPanel(Picture& background, float seconds, bool isBlocking);

  void StartBar(bool isBlocking);
  void FadeThroughBlack(std::function<void()> atBlack, float seconds);

 private:
  Routine LoadTime(bool isBlocking);

  Component& owner_;
  Event<>& closed_;
  RoutineHandle loadCR_;
};

}  // namespace game
