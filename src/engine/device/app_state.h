#pragma once

#include <utility>

#include "engine/base/lifetime/event.h"
#include "engine/base/lifetime/per_run.h"

namespace engine {

/// The app as the device sees it.
class AppState {
 public:
  /// With true when the app goes to the background, where no frames run, and with false when it comes back.
  static inline RunEvent<bool> BackgroundChanged;

  /// Before the scenes are destroyed in an orderly quit.
  static inline RunEvent<> Quitting;

  static inline PerRun<int> targetFrameRate{60};

  static bool IsInBackground() { return *inBackground_; }
  static void SetInBackground(bool inBackground) {
    if (std::exchange(*inBackground_, inBackground) != inBackground) BackgroundChanged.Raise(inBackground);
  }

  /// The app quits after this frame.
  static void RequestQuit() { *quitRequested_ = true; }
  static bool IsQuitRequested() { return *quitRequested_; }

 private:
  static inline PerRun<bool> inBackground_;
  static inline PerRun<bool> quitRequested_;
};

}  // namespace engine
