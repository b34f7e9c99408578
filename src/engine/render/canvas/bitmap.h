#pragma once

#include <vector>

#include "engine/base/math/color.h"
#include "engine/render/canvas/area.h"

namespace engine {

inline Vec4 Premultiplied(Color color) { return {color.Rgb() * color.a, color.a}; }

/// The pale violet-grey that a colour takes on a control that cannot be used.
inline Vec3 Greyed(Vec3 color) { return glm::dot(color, Vec3(0.3f, 0.55f, 0.15f)) * Vec3(0.96f, 0.94f, 1); }

/// A picture in memory, with premultiplied alpha and its bottom row first.
struct Bitmap {
  Bitmap() = default;
  Bitmap(glm::ivec2 size, Area area) : size(size), area(area), pixels(size.x * size.y, Vec4(0)) {}

  Vec4& At(int x, int y) { return pixels[y * size.x + x]; }

  /// Lays a colour over one pixel.
  void Blend(int x, int y, Vec4 color) { At(x, y) = color + At(x, y) * (1 - color.a); }

  /// The mean colour of a square `width` across at `point`, both in the units of `area`. Clear outside.
  Vec4 Sample(Vec2 point, float width) const;

  glm::ivec2 size{0};
  Area area;  ///< What it covers, in the units of whatever it shows.
  std::vector<Vec4> pixels;
};

}  // namespace engine
