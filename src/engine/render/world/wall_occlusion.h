#pragma once

#include "engine/render/world/stage.h"

namespace engine {

/// Does for walls what the contact map does for the floor: darkens them behind what stands or hangs near.
class WallOcclusion {
 public:
  explicit WallOcclusion(const Items& items);

  /// `placed` are the vertices of `geometry`, the item's own or what it shows far off, in the world. Only those with a
  /// wall's pattern change.
  void Darken(const Stage::Item& item, const Geometry& geometry, std::span<Geometry::PackedVertex> placed) const;

 private:
  struct Solid {
    const Stage::Item* item;
    Occluder occluder;
  };

  std::vector<Solid> solids_;
};

}  // namespace engine
