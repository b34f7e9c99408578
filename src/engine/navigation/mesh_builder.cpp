/*
 * Turns the triangles of colliders into a Detour navigation mesh by way of Recast. Solids are
 * first given extra faces inside, then everything is rasterized into cells, from which the places
 * too steep, too low or too close to a wall are removed. What remains is split into regions,
 * traced as contours and cut into polygons, which ToDetour packs. Every stage reads the result of
 * the one before, so their order is fixed. A failed stage throws, whereas scenery with nowhere to
 * walk gives null.
 */
#include "engine/navigation/mesh_builder.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/nav_mesh.h"

namespace engine::navigation {
namespace {

constexpr float kFinestCell = 0.1f;
constexpr float kMaxCells = 250'000;  ///< A larger area gets coarser cells.
constexpr float kCellHeight = 0.05f;
// NOLINTNEXTLINE(bugprone-incorrect-roundings): a positive constant
constexpr int kHeadroomCells = NavMesh::kHeadroom / kCellHeight + 0.5f;
// NOLINTNEXTLINE(bugprone-incorrect-roundings): a positive constant
constexpr int kStepCells = NavMesh::kStepHeight / kCellHeight + 0.5f;
constexpr float kSmallestIsland = 2;  ///< Square metres. It leaves out the tops of tables and beds.

// Recast's objects must go back through its own free functions, so the deleter is part of the
// pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("the navigation mesh could not be built");
}

/// Recast sees only surfaces, and would find room to walk on the floor inside a wardrobe. So each upward face of a
/// solid is repeated further down, as far as the solid reaches.
void AddShelves(std::span<const Vec3, 3> face, float bottom, std::vector<Vec3>& shelves) {
  // The y of the cross product is twice the area seen from above, so this passes over faces that
  // point down, stand upright or have hardly any area.
  if (glm::cross(face[1] - face[0], face[2] - face[0]).y < 1e-4f) return;
  const float depth = std::min(std::min({face[0].y, face[1].y, face[2].y}) - bottom, 50.0f);
  // Copies a metre apart leave less than kHeadroom between them, so no floor inside counts as
  // walkable. A box 2 m high gets one copy, at 1 m. The last copy stays more than a step above the
  // bottom, so that it does not become ground beside the solid.
  for (float drop = 1; drop < depth - NavMesh::kStepHeight; drop += 1) {
    for (const Vec3& corner : face) shelves.push_back(corner - kUp * drop);
  }
}

std::vector<Vec3> TrianglesOf(const std::vector<Ref<Collider>>& scenery) {
  std::vector<Vec3> all;
  for (const Ref<Collider>& collider : scenery) {
    const std::vector<Vec3> own = collider->Triangles();
    all.insert(all.end(), own.begin(), own.end());
    // A mesh that is not convex may have real rooms under its faces, which copies would fill.
    if (const Ref<MeshCollider> mesh = collider.As<MeshCollider>(); mesh && !mesh->convex) continue;
    const float bottom = collider->WorldBounds().min.y;
    // The faces are read from own, not from all, which may move in memory as the shelves are added
    // to it.
    for (std::size_t i = 0; i < own.size(); i += 3) AddShelves(std::span(own).subspan(i).first<3>(), bottom, all);
  }
  return all;
}

Owned<rcCompactHeightfield> FindOpenSpace(rcContext& context, const std::vector<Vec3>& triangles) {
  Bounds bounds;
  std::vector<unsigned char> areas;
  for (const Vec3& corner : triangles) bounds.Add(corner);
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    const Vec3 normal = Normalized(glm::cross(triangles[i + 1] - triangles[i], triangles[i + 2] - triangles[i]));
    // At 45 degrees the normal's y must exceed about 0.71. Steeper faces are still rasterized, as
    // obstacles.
    areas.push_back(normal.y > Cos(NavMesh::kMaxSlope) ? RC_WALKABLE_AREA : RC_NULL_AREA);
  }
  // Off the round numbers that rooms are built on, where rounding would decide which cell a face falls into.
  bounds = {bounds.min - Vec3(0.05f, 0.045f, 0.05f), bounds.max + 0.1f};
  const Vec3 size = bounds.Size();
  // The second limit holds the whole grid to about kMaxCells, the third holds either side to 4000
  // cells. An area of 100 by 100 m gets cells of 0.2 m, a strip of 1000 by 1 m gets 0.25 m.
  const float cell = std::max({kFinestCell, std::sqrt(size.x * size.z / kMaxCells), std::max(size.x, size.z) / 4000});

  const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *solid, std::ceil(size.x / cell), std::ceil(size.z / cell), &bounds.min.x,
                              &bounds.max.x, cell, kCellHeight));
  // Reads the corners as one run of floats, three corners to a triangle, with one area for each.
  // The list must not be empty.
  Require(rcRasterizeTriangles(&context, &triangles.front().x, areas.data(), areas.size(), *solid, 1));
  // First low obstacles that can be stepped onto become walkable, then whatever lacks headroom is
  // taken out again, those included.
  rcFilterLowHangingWalkableObstacles(&context, kStepCells, *solid);
  rcFilterWalkableLowHeightSpans(&context, kHeadroomCells, *solid);

  Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Require(rcBuildCompactHeightfield(&context, kHeadroomCells, kStepCells, *solid, *open));
  // Clearance is in whole cells and at least one: 3 at a cell of 0.1 m, 1 at 0.25 m.
  Require(rcErodeWalkableArea(&context, std::max(1L, std::lround(NavMesh::kClearance / cell)), *open));
  return open;
}

std::unique_ptr<dtNavMesh> ToDetour(rcPolyMesh& polygons, const rcPolyMeshDetail& detail) {
  // Detour's default filter passes over polygons without any flag, so each needs one to be found
  // at all.
  std::fill_n(polygons.flags, polygons.npolys, 1);
  dtNavMeshCreateParams params{
      .verts = polygons.verts,
      .vertCount = polygons.nverts,
      .polys = polygons.polys,
      .polyFlags = polygons.flags,
      .polyAreas = polygons.areas,
      .polyCount = polygons.npolys,
      .nvp = polygons.nvp,
      .detailMeshes = detail.meshes,
      .detailVerts = detail.verts,
      .detailVertsCount = detail.nverts,
      .detailTris = detail.tris,
      .detailTriCount = detail.ntris,
      .walkableHeight = NavMesh::kHeadroom,
      .walkableRadius = NavMesh::kClearance,
      .walkableClimb = NavMesh::kStepHeight,
      .cs = polygons.cs,
      .ch = polygons.ch,
      .buildBvTree = true,
  };
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);

  unsigned char* data = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&params, &data, &size));
  auto mesh = std::make_unique<dtNavMesh>();
  // The flag hands the data to the mesh, which frees it along with its tile.
  Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
  return mesh;
}

}  // namespace

std::unique_ptr<dtNavMesh> BuildMesh(const std::vector<Ref<Collider>>& scenery) {
  const std::vector<Vec3> triangles = TrianglesOf(scenery);
  if (triangles.empty()) return nullptr;
  rcContext context(false);
  const Owned<rcCompactHeightfield> open = FindOpenSpace(context, triangles);
  const float cell = open->cs;

  // From square metres to cells: 32 at a cell of 0.25 m. Regions below twice that are merged into
  // a neighbour where possible.
  const int smallestIsland = kSmallestIsland / (cell * cell);
  // The regions grow from this field, so it has to come first.
  Require(rcBuildDistanceField(&context, *open));
  Require(rcBuildRegions(&context, *open, 0, smallestIsland, 2 * smallestIsland));
  const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  // Outlines may stray 1.1 cells from the border, and edges longer than 6 m are split.
  Require(rcBuildContours(&context, *open, 1.1f, 6 / cell, *contours));
  if (contours->nconts == 0) return nullptr;

  const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
  if (polygons->npolys == 0) return nullptr;
  const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  // Heights are sampled every 8 cells and may be off by 0.1 m.
  Require(rcBuildPolyMeshDetail(&context, *polygons, *open, 8 * cell, 2 * kCellHeight, *detail));
  return ToDetour(*polygons, *detail);
}

}  // namespace engine::navigation
