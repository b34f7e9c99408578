/*
 * Owns the one map of the run and brings it up to date on demand. Surfaces supply its scenery and
 * walkers move over it in the agents phase of each frame.
 */
#include "engine/navigation/nav_world.h"

#include <algorithm>

#include "engine/base/lifetime/per_run.h"
#include "engine/navigation/mesh_builder.h"
#include "engine/navigation/walker.h"
#include "engine/scene/frame_loop.h"

namespace engine::navigation {
namespace {

PerRun<World> world;

}  // namespace

World& World::Current() { return *world; }

World::World() {
  FrameLoop::On(Phase::Agents, [this](float dt) { MoveWalkers(dt); });
}

void World::Add(NavSurface& surface) {
  surfaces_.push_back({surface});
  Outdate();
}

void World::Remove(NavSurface& surface) {
  std::erase_if(surfaces_, [&](const Surface& known) { return known.component == &surface; });
  Outdate();
}

void World::Remove(Walker& walker) {
  walker.LeaveMap();
  std::erase(walkers_, &walker);
}

Map* World::FreshMap() {
  if (!IsOutdated()) return map_.get();
  // Each walker has a slot in the old map's crowd, so all must leave before it is destroyed.
  for (Walker* walker : walkers_) walker->LeaveMap();
  map_.reset();
  // Cleared even if no mesh comes of it, or a world with nowhere to walk would be rebuilt every
  // frame.
  outdated_ = false;

  std::vector<Ref<Collider>> scenery;
  for (Surface& surface : surfaces_) {
    // Noted at build time, so that IsOutdated sees any later move of the surface.
    surface.place = surface.component->Object().LocalToWorld();
    std::ranges::copy(surface.component->Scenery(), std::back_inserter(scenery));
  }
  if (std::unique_ptr<dtNavMesh> mesh = BuildMesh(scenery)) map_ = std::make_unique<Map>(std::move(mesh));
  return map_.get();
}

bool World::IsOutdated() const {
  return outdated_ || std::ranges::any_of(surfaces_, [](const Surface& surface) {
           return surface.place != surface.component->Object().LocalToWorld();
         });
}

void World::MoveWalkers(float dt) {
  Map* map = walkers_.empty() ? nullptr : FreshMap();
  if (!map) return;
  for (Walker* walker : walkers_) walker->CatchUp(*map);
  // Walkers divide by dt, and without time nothing moves.
  if (dt <= 0) return;
  // All state their wishes before the crowd weighs them against each other, and read the results
  // only after it.
  for (Walker* walker : walkers_) walker->Steer(dt);
  map->Crowd().update(dt, nullptr);
  for (Walker* walker : walkers_) walker->Move(dt);
}

}  // namespace engine::navigation
