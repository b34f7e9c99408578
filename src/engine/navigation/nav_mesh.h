#pragma once

#include <optional>
#include <vector>

#include "engine/base/math/math.h"

namespace engine {

struct NavPath {
  std::vector<Vec3> corners;  ///< From the start to the end.
  bool isComplete = false;    ///< If not, it ends as near to the goal as one can walk.

  float Length() const;
};

/// Where one can walk, as the NavSurfaces give it. It keeps kClearance from walls and furniture.
class NavMesh {
 public:
  static constexpr float kClearance = 0.3f;
  static constexpr float kHeadroom = 1.5f;
  static constexpr float kStepHeight = 0.2f;
  static constexpr float kMaxSlope = 45;

  /// A place that is no further than this from the mesh stands for the nearest point on it.
  static constexpr float kReach = 2.5f;

  static std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance = kReach);

  /// Nothing if either end is out of reach.
  static std::optional<NavPath> FindPath(Vec3 from, Vec3 to);
};

}  // namespace engine
