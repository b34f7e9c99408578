/*
 * Answers questions about the mesh that need no agent. Both searches use FreshMap, so the first
 * one after a change builds the mesh on the spot, and they give nothing if there is nowhere to
 * walk.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/nav_world.h"

namespace engine {

float NavPath::Length() const {
  float length = 0;
  // Starts at the second corner, so no corners or a single one give 0.
  for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
  return length;
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float maxDistance) {
  const navigation::Map* map = navigation::World::Current().FreshMap();
  const std::optional<navigation::Spot> spot = map ? map->Locate(point, maxDistance) : std::nullopt;
  return spot ? std::optional(spot->point) : std::nullopt;
}

std::optional<NavPath> NavMesh::FindPath(Vec3 from, Vec3 to) {
  const navigation::Map* map = navigation::World::Current().FreshMap();
  if (!map) return std::nullopt;
  // Both ends snap to the mesh: Locate moves the start here, and Plan the goal.
  const std::optional<navigation::Spot> start = map->Locate(from);
  const std::optional<navigation::Route> route = start ? map->Plan(*start, to) : std::nullopt;
  if (!route) return std::nullopt;
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a route is planned only from a start
  return NavPath{map->Corners(start->point, route->end, route->polygons), route->isComplete};
}

}  // namespace engine
