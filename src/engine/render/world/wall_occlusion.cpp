/*
 * Darkens wall vertices near the solid shapes of other items. The constructor places all items'
 * occluders in the world once, and Darken then tests one mesh's wall vertices against them. Items
 * are remembered by address, so they must stay where they are while this is in use.
 */
#include "engine/render/world/wall_occlusion.h"

#include <algorithm>

#include "engine/model/occlusion.h"

namespace engine {
namespace {

constexpr float kReach = 0.36f;
constexpr float kStrength = 0.8f;

std::vector<std::uint32_t> WallVertices(const Geometry& geometry) {
  std::vector<std::uint32_t> found;
  for (const Geometry::Run& run : geometry.Runs()) {
    if (!IsWall(run.pattern)) continue;
    const auto first = geometry.Indices().begin() + run.firstIndex;
    found.insert(found.end(), first, first + run.indexCount);
  }
  // Triangles share corners: indices 0, 2, 1, 1, 2, 3 become 0, 1, 2, 3. A vertex left in twice
  // would be darkened twice.
  std::ranges::sort(found);
  found.erase(std::ranges::unique(found).begin(), found.end());
  return found;
}

}  // namespace

WallOcclusion::WallOcclusion(const Items& items) {
  for (const Stage::Item* item : items) {
    for (const Occluder& occluder : item->geometry->Occluders()) {
      solids_.push_back({item, Transformed(occluder, item->placement)});
    }
  }
}

void WallOcclusion::Darken(const Stage::Item& item, const Geometry& geometry,
                           std::span<Geometry::PackedVertex> placed) const {
  const std::vector<std::uint32_t> onWall = WallVertices(geometry);
  if (onWall.empty()) return;
  std::vector<const Occluder*> others;
  for (const Solid& solid : solids_) {
    // An item's own solids are left out, so a wall does not darken itself.
    if (solid.item != &item) others.push_back(&solid.occluder);
  }
  std::vector<Vertex> probes;
  probes.reserve(onWall.size());
  for (const std::uint32_t index : onWall)
    probes.push_back({placed[index].position, UnpackDirection(placed[index].normal)});
  Occlude(probes, others, kReach, kStrength);
  for (std::size_t i = 0; i < onWall.size(); ++i) {
    std::uint8_t& occlusion = placed[onWall[i]].surface.x;
    // Multiplies what the mesh already holds instead of replacing it: 200 at a factor of .5
    // becomes 100.
    occlusion = static_cast<std::uint8_t>(occlusion * probes[i].occlusion);
  }
}

}  // namespace engine
