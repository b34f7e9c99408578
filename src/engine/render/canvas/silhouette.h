#pragma once

#include "engine/render/canvas/sprite.h"

namespace engine {

/// The edge of a layer's shape, fitted into a box round the origin.
class Silhouette {
 public:
  Silhouette(const SpriteLayer& layer, Vec2 size);

  /// Negative inside.
  float Distance(Vec2 point) const;

  /// Takes the bend out of a ribbon, so that its gradient follows the curve. From -1 to 1 across the shape.
  Vec2 Across(Vec2 point) const;

  Vec2 HalfSize() const { return half_; }
  float Radius() const { return radius_; }

 private:
  float SolidDistance(Vec2 point) const;
  float DistanceToCorners(Vec2 point, bool closed) const;
  Vec2 Unbent(Vec2 point) const;

  const SpriteLayer& layer_;
  Vec2 half_;
  float radius_;
  std::vector<Vec2> corners_;
};

float BoxDistance(Vec2 point, Vec2 halfSize, float radius);

}  // namespace engine
