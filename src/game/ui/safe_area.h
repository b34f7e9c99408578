#pragma once

#include "engine/ui/layout/rect.h"
#include "game/core/prelude.h"

namespace game {
inline namespace Quarzel {

/// Fits its panel into the device's safe area, and above the banner ad while that shows.
class SafeArea1 : public Component {
 public:
  enum class SimDevice { None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR };

  static void Describe(Schema<SafeArea1>& schema);

  /// A device whose notch to try a layout with.
  static inline PerRun<SimDevice> Sim;

  bool ConformX = true;
  bool ConformY = true;
  bool Logging = false;

  void OnBannerShow();
  void OnBannerClose();
  void Refresh();

 private:
  void OnCreate() override;
  void OnEnable() override;

  Ref<Rect> panel_;
  float bannerHeight_ = 0;
};

}  // namespace Quarzel
}  // namespace game
