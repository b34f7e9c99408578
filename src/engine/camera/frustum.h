#pragma once

#include <array>

#include "engine/base/math/bounds.h"

namespace engine {

/// The space that a projection shows.
class Frustum {
 public:
  /// All of space.
  Frustum() = default;
  explicit Frustum(const Mat4& worldToClip);

  /// It may also say yes of a box just outside a corner.
  bool Touches(const Bounds& box) const;

 private:
  std::array<Vec4, 6> planes_{};
};

}  // namespace engine
