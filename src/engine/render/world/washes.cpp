/*
 * Adds soft washes of colour to a geometry as grids whose vertices carry the fade: a backdrop, a
 * vignette and round shadows under moving things. The first two span -1 to 1 across the picture,
 * while the shadows lie in the world. Drawing is left to the caller.
 */
#include "engine/render/world/washes.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Color kShade = Color::FromHex(0x46246E);
constexpr float kBlobLift = 0.03f;  // Clears a rug.
constexpr float kBlobFadeHeight = 2.5f;
constexpr float kSmallestBlob = 0.05f;
constexpr float kLargestBlob = 2;

// The mean of the half width and half depth: a footprint of 1 by 3 gives 1.
float BlobRadius(const Bounds& bounds) { return (bounds.Size().x + bounds.Size().z) / 4; }

/// A hat or a face needs no blob beside that of its wearer.
bool IsPartOfAnother(const Stage::Item& item, const Items& movers) {
  return std::ranges::any_of(movers, [&](const Stage::Item* other) {
    const float radius = BlobRadius(other->bounds);
    // The size test is strict, so an item is never part of itself, and two of equal size both keep
    // their blobs. A thing too large for a blob of its own takes none away from others.
    return radius > BlobRadius(item.bounds) && radius < kLargestBlob && other->bounds.Contains(item.bounds.Center());
  });
}

// The floor is taken to be at height 0; what reaches lower has its ground at its own lowest point.
float GroundBelow(const Bounds& bounds) { return std::min(bounds.min.y, 0.0f); }

}  // namespace

void AddBackground(Geometry& geometry, Color top, Color bottom) {
  geometry.AddGrid(1, 1, [&](int x, int y) {
    return Geometry::Point{Vec3(x * 2 - 1, y * 2 - 1, 1), y ? top : bottom};
  });
}

void AddVignette(Geometry& geometry, Color color, float clearRadius, float fullRadius) {
  constexpr int kSpokes = 32;
  constexpr int kRings = 6;
  geometry.AddGrid(kSpokes, kRings + 1, [&](int spoke, int ring) {
    const float depth = static_cast<float>(ring) / kRings;
    // The one ring past kRings carries the full colour out to at least 1.5, beyond the corners of
    // the picture at about 1.41.
    const float radius = ring > kRings ? std::max(fullRadius, 1.5f) : glm::mix(clearRadius, fullRadius, depth);
    const float angle = 360.0f * spoke / kSpokes;
    return Geometry::Point{Vec3(Sin(angle), Cos(angle), 0) * radius,
                           color.WithAlpha(color.a * glm::smoothstep(0.0f, 1.0f, depth))};
  });
}

void AddBlobShadows(Geometry& geometry, const Items& movers, float darkness) {
  constexpr int kSpokes = 16;
  constexpr std::array<Vec2, 4> kRings{{{0, 1}, {0.5f, 0.85f}, {0.9f, 0.3f}, {1.25f, 0}}};  // Radius, opacity.
  for (const Stage::Item* item : movers) {
    const Bounds& bounds = item->bounds;
    const float radius = BlobRadius(bounds);
    if (radius < kSmallestBlob || radius > kLargestBlob || IsPartOfAnother(*item, movers)) continue;
    const Vec3 center(bounds.Center().x, GroundBelow(bounds) + kBlobLift, bounds.Center().z);
    // Fades with height above the blob: a lowest point at 1.28 is 1.25 above it, half of the fade
    // height, which halves the strength.
    const float strength = darkness * (1 - InverseLerp(0, kBlobFadeHeight, bounds.min.y - center.y));
    if (strength == 0) continue;
    // Halfway between the box's shape and a circle: a footprint of 1 by 3 reaches .75 and 1.25.
    const Vec3 reach = glm::mix(bounds.Size() / 2.0f, Vec3(radius), 0.5f);
    geometry.AddGrid(kSpokes, kRings.size() - 1, [&](int spoke, int ring) {
      return Geometry::Point{center + YawDirection(360.0f * spoke / kSpokes) * reach * kRings[ring].x,
                             kShade.WithAlpha(strength * kRings[ring].y)};
    });
  }
}

}  // namespace engine
