#pragma once

#include "engine/base/math/math.h"

namespace engine {

/// Moves, turns and scales points of a plane.
using Mat3 = glm::mat3;

inline Vec2 Apply(const Mat3& matrix, Vec2 point) { return matrix * Vec3(point, 1); }

/// Scales, then turns anticlockwise, then moves.
inline Mat3 Compose2D(Vec2 position, float roll = 0, Vec2 scale = Vec2(1)) {
  const Vec2 right(Cos(roll), Sin(roll));
  return {Vec3(right * scale.x, 0), Vec3(Vec2(-right.y, right.x) * scale.y, 0), Vec3(position, 1)};
}

/// What a matrix does to the plane z = 0, seen from the front.
inline Mat3 Flattened(const Mat4& matrix) {
  return {Vec3(Vec2(matrix[0]), 0), Vec3(Vec2(matrix[1]), 0), Vec3(Vec2(matrix[3]), 1)};
}

/// A rectangle along the axes, y up.
struct Area {
  Vec2 min{0};
  Vec2 max{0};

  static Area Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
  static Area Everywhere() { return {Vec2(-1e9f), Vec2(1e9f)}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  // NOLINTNEXTLINE(readability-simplify-boolean-expr): NaN is empty
  bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }

  /// (0, 0) is the bottom left corner and (1, 1) the top right.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

  bool Contains(Vec2 point) const { return glm::clamp(point, min, max) == point && !IsEmpty(); }
  bool Overlaps(const Area& other) const { return !Intersection(other).IsEmpty(); }
  Area Intersection(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Area Union(const Area& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  Area Grown(float by) const { return {min - by, max + by}; }

  /// `sides` are left, bottom, right and top.
  Area Inset(Vec4 sides) const { return {min + Vec2(sides), max - Vec2(sides.z, sides.w)}; }

  /// The area round this one after `matrix` has moved it.
  Area Transformed(const Mat3& matrix) const {
    return Around(Apply(matrix, Center()), glm::abs(Vec2(matrix[0])) * Size().x + glm::abs(Vec2(matrix[1])) * Size().y);
  }

  bool operator==(const Area&) const = default;
};

}  // namespace engine
