#pragma once

#include <vector>

#include "engine/base/math/math.h"

namespace drive {

/// What the enemies will do if nothing disturbs them, in steps of kTick.
struct Forecast {
  static constexpr float kTick = 0.25f;
  static constexpr int kTicks = 48;

  struct Pose {
    engine::Vec3 position;
    engine::Vec3 forward;
  };

  struct Watcher {
    std::vector<Pose> poses;
    float radius = 0;  ///< 0 for one that is only in the way.
    float halfAngle = 0;
  };

  struct Chaser {
    engine::Vec3 position;
    float speed;
  };

  /// From the enemies as they are now.
  static Forecast Make();

  std::vector<Watcher> watchers;
  std::vector<Chaser> chasers;
};

}  // namespace drive
