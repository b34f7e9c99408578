#pragma once

#include "engine/ui/canvas.h"
#include "game/ui/widgets.h"

namespace game {

/// The one short on-screen message. It is made on first use and outlives every scene.
class Toast : public Component {
 public:
  static void Describe(Schema<Toast>& schema);
  static Toast& current();

  Ref<Label> toast_Text;
  Ref<CanvasGroup> _canvasGroupToast;
  Ref<CanvasGroup> _canvasGroupLayer;
  Ref<SceneObject> activityIndicator;
  Ref<SceneObject> layerUnlockMessage;
  Ref<Label> layer_Text;

  /// The delay is in real time, since the game may be frozen behind a panel.
  void Show(const std::string& message, float hideDelay = 1.5f, bool isAnimated = false);
  void Hide();

  /// On the second, full-screen layer, where it stays.
  void Show(const std::string& message, bool isAnimated);

  void ShowActivityIndicator() { activityIndicator->SetActive(true); }
  void HideActivityIndicator() { activityIndicator->SetActive(false); }
  bool isActivityIndicatorEnabled() const { return activityIndicator->IsActiveSelf(); }

 private:
  void OnCreate() override;

  static inline PerRun<Ref<Toast>> instance_;
  Tween pendingHide_;
};

}  // namespace game
