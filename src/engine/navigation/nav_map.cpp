/*
 * Wraps Detour's query and crowd for one built mesh. Locate snaps a point to a polygon, Plan finds
 * the polygons from such a spot to a goal, and Corners pulls them into a line of straight pieces.
 */
#include "engine/navigation/nav_map.h"

namespace engine::navigation {
namespace {

constexpr int kMaxAgents = 128;
constexpr int kMaxCorners = 64;
constexpr int kSearchNodes = 4096;

}  // namespace

Map::Map(std::unique_ptr<dtNavMesh> mesh) : mesh_(std::move(mesh)) {
  // One agent may have a radius of at most 1, the limit that the walkers keep to as well.
  if (dtStatusFailed(query_.init(mesh_.get(), kSearchNodes)) || !crowd_.init(kMaxAgents, 1, mesh_.get())) {
    throw std::bad_alloc();
  }
  dtObstacleAvoidanceParams avoidance = *crowd_.getObstacleAvoidanceParams(0);
  avoidance.horizTime = 1.5f;
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 3;
  crowd_.setObstacleAvoidanceParams(0, &avoidance);
}

std::optional<Spot> Map::Locate(Vec3 point, float maxDistance) const {
  // Written so that a distance that is not a number is refused too.
  if (!IsFinite(point) || !(maxDistance >= 0)) return std::nullopt;
  const Vec3 reach(std::min(maxDistance, 1000.0f));
  Spot spot{};
  query_.findNearestPoly(&point.x, &reach.x, &filter_, &spot.polygon, &spot.point.x);
  // Detour searches a box, whose corners lie further away than maxDistance.
  if (!spot.polygon || glm::distance(spot.point, point) > maxDistance) return std::nullopt;
  return spot;
}

std::optional<Route> Map::Plan(const Spot& start, Vec3 goal) const {
  const std::optional<Spot> end = Locate(goal);
  if (!end) return std::nullopt;
  std::array<dtPolyRef, kMaxPolygons> polygons;
  int count = 0;
  query_.findPath(start.polygon, end->polygon, &start.point.x, &end->point.x, &filter_, polygons.data(), &count,
                  kMaxPolygons - 1);
  if (count == 0) return std::nullopt;

  // When the goal cannot be reached, Detour returns the way to the nearest polygon it found, so
  // the last one tells whether the route is complete.
  Route route{{polygons.begin(), polygons.begin() + count}, end->point, polygons[count - 1] == end->polygon};
  // The goal's own point is not on that polygon, so the route ends at the closest point that is.
  if (!route.isComplete) query_.closestPointOnPoly(route.polygons.back(), &goal.x, &route.end.x, nullptr);
  return route;
}

std::vector<Vec3> Map::Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const {
  std::array<float, 3 * kMaxCorners> points;
  int count = 0;
  query_.findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), points.data(), nullptr,
                          nullptr, &count, kMaxCorners);
  std::vector<Vec3> corners(count);
  for (int i = 0; i < count; ++i) corners[i] = ToVec3(&points[3 * i]);
  return corners;
}

}  // namespace engine::navigation
