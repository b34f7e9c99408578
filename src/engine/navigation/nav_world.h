#pragma once

#include "engine/navigation/nav_map.h"
#include "engine/navigation/nav_surface.h"

namespace engine::navigation {

class Walker;

/// The enabled surfaces and agents of this run.
class World {
 public:
  static World& Current();

  World();

  void Add(NavSurface& surface);
  void Remove(NavSurface& surface);
  void Add(Walker& walker) { walkers_.push_back(&walker); }
  void Remove(Walker& walker);

  void Outdate() { outdated_ = true; }

  /// Builds it if need be. Null if there is nowhere to walk.
  Map* FreshMap();

  /// Null rather than build it: while a level wakes, only some of it is there.
  Map* ReadyMap() { return IsOutdated() ? nullptr : map_.get(); }

 private:
  struct Surface {
    Ref<NavSurface> component;
    Mat4 place{1};  ///< When the mesh was built.
  };

  bool IsOutdated() const;
  void MoveWalkers(float dt);

  std::vector<Surface> surfaces_;
  std::vector<Walker*> walkers_;
  std::unique_ptr<Map> map_;
  bool outdated_ = false;
};

}  // namespace engine::navigation
