/*
 * Stands simple solids in for shapes and darkens vertices that have them close by. Each occluder
 * keeps a matrix into its own space, where Distance measures before scaling the result back.
 * Occlude uses the bounds to skip far occluders, then probes the others along each vertex's
 * normal.
 */
#include "engine/model/occlusion.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kProbes[] = {0.25f, 0.55f, 1};  // As shares of the reach.

Bounds Grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }

}  // namespace

Occluder BoxOccluder(Vec3 center, Vec3 halfSize, float round) {
  return {Compose(-center, {}, Vec3(1)), halfSize, round, 1, Bounds::Around(center, halfSize * 2.0f)};
}

Occluder BallOccluder(Vec3 center, Vec3 radii) { return BoxOccluder(center, radii, -1); }

Occluder Transformed(const Occluder& occluder, const Mat4& matrix) {
  // The cube root gives one mean scale: 1, 2 and 4 along the axes make 2. A mirrored matrix has a
  // negative determinant, hence the abs.
  const float scale = std::cbrt(std::abs(glm::determinant(glm::mat3(matrix))));
  return {occluder.toLocal * glm::inverse(matrix), occluder.halfSize, occluder.round, occluder.scale * scale,
          occluder.bounds.Transformed(matrix)};
}

float Distance(const Occluder& occluder, Vec3 point) {
  const Vec3 local = occluder.toLocal * Vec4(point, 1);
  if (occluder.round < 0) {
    const float share = glm::length(local / occluder.halfSize);
    const float slope = glm::length(local / (occluder.halfSize * occluder.halfSize));
    // Exact for a sphere but for the small terms: radius 2 and a point 3 from the centre give 0.5
    // * 1.5 / 0.75 = 1. Those terms avoid 0 / 0 at the centre.
    return (share - 1) * (share + 1e-6f) / (slope + 1e-6f) * occluder.scale;
  }
  const Vec3 beyond = glm::abs(local) - occluder.halfSize + occluder.round;
  const float inside = std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f);
  return (glm::length(glm::max(beyond, 0.0f)) + inside - occluder.round) * occluder.scale;
}

void Occlude(std::span<Vertex> vertices, std::span<const Occluder* const> occluders, float reach, float strength) {
  Bounds probed;
  for (const Vertex& vertex : vertices) probed.Add(vertex.position);
  // The last probe is one reach away and looks one reach further.
  probed = Grown(probed, 2 * reach);
  std::vector<const Occluder*> near;
  for (const Occluder* occluder : occluders) {
    if (occluder->bounds.Overlaps(probed)) near.push_back(occluder);
  }

  for (Vertex& vertex : vertices) {
    // Every probe lies within this ball.
    const Vec3 farthest = vertex.position + vertex.normal * reach;
    Vec3 open(1);
    for (const Occluder* occluder : near) {
      const Vec3 gap = occluder->bounds.ClosestPoint(farthest) - farthest;
      if (glm::dot(gap, gap) > reach * reach) continue;
      for (int i = 0; i < open.length(); ++i) {
        const float height = kProbes[i] * reach;
        // This is 1 if nothing is nearer than the probe's height; an occluder 0.02 away at height
        // 0.05 gives 0.4.
        open[i] = std::min(open[i], Clamp01(Distance(*occluder, vertex.position + vertex.normal * height) / height));
      }
    }
    vertex.occlusion *= 1 - strength * (1 - (open.x + open.y + open.z) / 3);
  }
}

}  // namespace engine
