#pragma once

#include <memory>
#include <span>

#include <recastnavigation/DetourCrowd.h>

#include "engine/navigation/nav_mesh.h"

/// The inside of navigation, which only the sources of this layer include. Recast and Detour do not mind handedness, so
/// the axes pass through as they are.
namespace engine::navigation {

struct Spot {
  dtPolyRef polygon;
  Vec3 point;
};

struct Route {
  std::vector<dtPolyRef> polygons;
  Vec3 end;
  bool isComplete;
};

/// A built mesh, and the crowd that walks on it.
class Map {
 public:
  static constexpr int kMaxPolygons = 512;  ///< In a route.

  explicit Map(std::unique_ptr<dtNavMesh> mesh);

  std::optional<Spot> Locate(Vec3 point, float maxDistance = NavMesh::kReach) const;
  std::optional<Route> Plan(const Spot& start, Vec3 goal) const;
  std::vector<Vec3> Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const;

  dtCrowd& Crowd() { return crowd_; }
  dtNavMeshQuery* Query() { return &query_; }
  const dtQueryFilter* Filter() const { return &filter_; }

 private:
  std::unique_ptr<dtNavMesh> mesh_;
  dtNavMeshQuery query_;
  dtQueryFilter filter_;
  dtCrowd crowd_;
};

inline Vec3 ToVec3(const float* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

}  // namespace engine::navigation
