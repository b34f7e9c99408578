/*
 * Builds, joins and tests boxes along the axes, and finds points along a ray. An empty box has its
 * min above its max, so the first Add yields just what was added.
 */
#pragma once

#include <limits>

#include "engine/base/math/math.h"

namespace engine {

/// A box along the axes. It is empty until something is added.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) / 2.0f; }
  Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
  Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
  bool Contains(Vec3 point) const { return !IsEmpty() && ClosestPoint(point) == point; }
  bool Overlaps(const Bounds& other) const {
    // Boxes that merely touch count as overlapping; an empty one overlaps no finite box.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
  }

  void Add(Vec3 point) { Add(Bounds{point, point}); }
  void Add(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

  /// The box round this one after `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    // Absolute values keep a turn from giving negative sizes: a box of 4 by 2 by 2, turned 90
    // degrees about z, becomes 2 by 4 by 2.
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(matrix * Vec4(Center(), 1), reach * Size());
  }
};

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};

  // `distance` counts in lengths of `direction`, so it is a true distance only for a unit vector.
  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
