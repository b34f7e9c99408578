/*
 * Measures how far a point lies from the edge of a layer's shape, as one signed number. Boxes and
 * ribbons go through BoxDistance, shapes without corners through EllipseDistance, and the others
 * are lists of corners measured edge by edge. The constructor draws the corners in by the radius
 * and the distance gives it back, which rounds them. The layer is held by reference, so it must
 * outlive the Silhouette.
 */
#include "engine/render/canvas/silhouette.h"

namespace engine {
namespace {

using Shape = SpriteLayer::Shape;

constexpr float kRingShare = 0.2f;  ///< Of the radius, for a ring that names no thickness.

// Starts at the top and turns by 180 / tips degrees, with tips at 1 and notches at `waist`: 5 tips
// give 10 corners, 36 degrees apart.
std::vector<Vec2> StarCorners(int tips, float waist) {
  std::vector<Vec2> corners;
  for (int i = 0; i < 2 * tips; ++i) {
    const float angle = i * 180.0f / tips;
    corners.push_back(Vec2(Sin(angle), Cos(angle)) * (i % 2 ? waist : 1));
  }
  return corners;
}

std::vector<Vec2> HeartCorners() {
  std::vector<Vec2> corners{{0, -1}};
  for (int angle = -40; angle <= 150; angle += 10)
    corners.emplace_back(0.47f + 0.53f * Cos(angle), 0.4f + 0.6f * Sin(angle));
  corners.emplace_back(0, 0.66f);
  // Mirrors the right half, leaving out the dip and the bottom point, which lie on the axis and
  // would come twice.
  for (std::size_t i = corners.size() - 2; i > 0; --i) corners.push_back(corners[i] * Vec2(-1, 1));
  return corners;
}

std::vector<Vec2> UnitCorners(const SpriteLayer& layer) {
  if (layer.shape == Shape::Star) return StarCorners(layer.tips, layer.waist);
  if (layer.shape == Shape::Heart) return HeartCorners();
  if (layer.shape == Shape::Triangle) return {{-1, -1}, {1, 0}, {-1, 1}};
  return layer.points;
}

float EllipseDistance(Vec2 point, Vec2 half) {
  const float reach = glm::length(point / half);
  // An estimate, exact on the axes: for half (2, 1) and point (4, 0) it gives 2 * 1 / 1 = 2. The
  // middle is answered apart, as it would divide zero by zero.
  return reach < 1e-4f ? -std::min(half.x, half.y) : reach * (reach - 1) / glm::length(point / (half * half));
}

}  // namespace

float BoxDistance(Vec2 point, Vec2 halfSize, float radius) {
  radius = std::min({radius, halfSize.x, halfSize.y});
  const Vec2 beyond = glm::abs(point) - halfSize + radius;
  return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

Silhouette::Silhouette(const SpriteLayer& layer, Vec2 size)
    : layer_(layer), half_(glm::max(size / 2.0f, 0.01f)), corners_(UnitCorners(layer)) {
  // Taking off the outline keeps both curves round the same centre: radius 10 and outline 3 leave
  // 7 for the inner edge.
  const float wanted = layer.shape == Shape::Line ? layer.thickness / 2 : std::max(layer.radius - layer.outline, 0.0f);
  radius_ = std::min({wanted, half_.x, half_.y});
  for (Vec2& corner : corners_) corner *= half_ - radius_;
}

float Silhouette::Distance(Vec2 point) const {
  if (layer_.shape == Shape::Line) return DistanceToCorners(point, false) - radius_;
  const float solid = SolidDistance(point);
  const float thickness =
      layer_.shape == Shape::Ring && layer_.thickness == 0 ? half_.x * kRingShare : layer_.thickness;
  // Leaves a band that reaches inward from the edge: at thickness 4, distances 0 and -4 both
  // become 0, and -2 stays -2.
  return thickness > 0 ? std::abs(solid + thickness / 2) - thickness / 2 : solid;
}

Vec2 Silhouette::Across(Vec2 point) const { return Unbent(point) / (half_ - Vec2(0, layer_.bend / 2)); }

Vec2 Silhouette::Unbent(Vec2 point) const {
  const float along = point.x / half_.x;
  // Takes half the bend off the height in the middle and adds half at the ends, so the curved
  // strip becomes a level one, lower than the box by `bend`.
  return point + Vec2(0, layer_.bend * (along * along - 0.5f));
}

float Silhouette::SolidDistance(Vec2 point) const {
  if (layer_.shape == Shape::Box) return BoxDistance(point, half_, radius_);
  if (layer_.shape == Shape::Ribbon) {
    const float taper = (1 - Across(point).y) * layer_.bend / 8;
    return BoxDistance(Unbent(point), half_ - Vec2(taper, layer_.bend / 2), radius_);
  }
  return corners_.empty() ? EllipseDistance(point, half_) : DistanceToCorners(point, true) - radius_;
}

float Silhouette::DistanceToCorners(Vec2 point, bool closed) const {
  float nearest = 1e12f;
  bool inside = false;
  for (std::size_t i = closed ? 0 : 1; i < corners_.size(); ++i) {
    const Vec2 start = i == 0 ? corners_.back() : corners_[i - 1];
    const Vec2 edge = corners_[i] - start;
    const Vec2 offset = point - start;
    const Vec2 gap = offset - edge * Clamp01(glm::dot(offset, edge) / glm::dot(edge, edge));
    nearest = std::min(nearest, glm::dot(gap, gap));
    // An edge that a ray to the right crosses flips `inside`. The height test comes first, so a
    // level edge is never divided by.
    inside ^= closed && (start.y > point.y) != (corners_[i].y > point.y) && offset.x < edge.x * offset.y / edge.y;
  }
  return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

}  // namespace engine
