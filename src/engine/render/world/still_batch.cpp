/*
 * Turns still items into one world-space vertex buffer, then draws from it just the triangles that
 * can be seen. Cover copies each item's fine and coarse mesh into that buffer, darkens the walls,
 * and cuts the solid triangles into clusters with world boxes. Draw picks one mesh for each item,
 * drops clusters outside the frustum and triangles that face away, and gathers the remaining
 * indices by pattern. Draw finds things by their renderer, so Cover must have taken them in first.
 */
#include "engine/render/world/still_batch.h"

#include <algorithm>

#include "engine/render/world/wall_occlusion.h"

namespace engine {
namespace {

// A run of 200 triangles becomes clusters of 96, 96 and 8.
constexpr std::uint32_t kClusterFacets = 96;

}  // namespace

void StillBatch::Cover(const Items& items) {
  // Members missing from `items` force no rebuild; a new, moved or reshaped item does. An empty
  // list returns here too, perhaps before `array_` exists, and Draw then lists nothing and never
  // touches it.
  if (std::ranges::all_of(items, [&](const Stage::Item* item) { return Holds(*item); })) return;
  members_.clear();
  // Parts point into `facets_`, so the two maps are emptied together. Adding further meshes leaves
  // those pointers valid, as an unordered_map does not move its values.
  facets_.clear();
  std::size_t vertexCount = 0;
  for (const Stage::Item* item : items) {
    vertexCount += item->geometry->Vertices().size() + (item->farOff ? item->farOff->Vertices().size() : 0);
  }
  std::vector<Geometry::PackedVertex> vertices;
  vertices.reserve(vertexCount);
  const WallOcclusion walls(items);
  for (const Stage::Item* item : items) {
    Member& member = members_[item->renderer] = {item->geometry->Revision(), item->placement,
                                                 glm::inverse(item->placement), Mirrors(item->placement)};
    const auto add = [&](const Geometry& geometry, Part& part) {
      Add(*item, geometry, vertices, part);
      // Add has just appended this mesh's vertices, so the last ones are exactly those, in the
      // mesh's own order.
      walls.Darken(*item, geometry, std::span(vertices).last(geometry.Vertices().size()));
    };
    add(*item->geometry, member.near);
    if (item->farOff) add(*item->farOff, member.far);
  }
  if (!array_) array_ = Geometry::MakeVertexArray();
  array_->SetVertices(vertices);
}

void StillBatch::Draw(const Items& items, const View& view, const SurfaceShader& shader) {
  const Frustum frustum(view.WorldToClip());
  const Vec3 eye = view.Eye();
  for (const Stage::Item* item : items) {
    Member& member = members_.at(item->renderer);
    // Its nearest point counts, as still things may be as long as a road.
    const bool farOff = member.farOff.Update(view, glm::clamp(eye, item->bounds.min, item->bounds.max));
    // Without a coarse mesh, or with one that has no solid triangles, the fine one is shown at any
    // distance.
    const Part& part = farOff && !member.far.clusters.empty() ? member.far : member.near;
    const Vec4 eyeInPart = member.toLocal * Vec4(eye, 1);
    for (const Cluster& cluster : part.clusters) {
      if (frustum.Touches(cluster.bounds)) ListFacing(member, part, cluster, eyeInPart);
    }
  }
  // Clearing a list keeps its memory for the next frame. All patterns share one index buffer, so
  // each must be drawn before the next is uploaded.
  for (auto& [pattern, indices] : listed_) {
    if (indices.empty()) continue;
    shader.UseForStills(pattern);
    array_->SetIndices(indices);      // NOLINT(bugprone-unchecked-optional-access): made with the vertices
    array_->Draw(0, indices.size());  // NOLINT(bugprone-unchecked-optional-access): made with the vertices
    indices.clear();
  }
}

bool StillBatch::Holds(const Stage::Item& item) const {
  const auto found = members_.find(item.renderer);
  return found != members_.end() && found->second.revision == item.geometry->Revision() &&
         found->second.placement == item.placement;
}

const std::vector<StillBatch::Facet>& StillBatch::FacetsOf(const Geometry& geometry) {
  const auto [found, isNew] = facets_.try_emplace(geometry.Revision());
  if (!isNew) return found->second;
  const std::vector<std::uint32_t>& indices = geometry.Indices();
  const std::vector<Geometry::PackedVertex>& vertices = geometry.Vertices();
  std::vector<Facet>& facets = found->second;
  facets.reserve(indices.size() / 3);
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = vertices[indices[i]].position;
    // The normal keeps its raw length, as just the sign of the test counts. With corners (0,2,0),
    // (0,2,1) and (1,2,0) the plane is (0,1,0,-2): an eye at height 3 gives 1 and sees it, one at
    // height 1 gives -1. A triangle without area gives 0 and is never listed.
    const Vec3 normal = glm::cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
    facets.push_back({{normal, -glm::dot(normal, a)}, {indices[i], indices[i + 1], indices[i + 2]}});
  }
  return facets;
}

void StillBatch::Add(const Stage::Item& item, const Geometry& geometry, std::vector<Geometry::PackedVertex>& vertices,
                     Part& part) {
  part.base = vertices.size();
  part.facets = &FacetsOf(geometry);
  const glm::mat3 normalMatrix = NormalMatrix(item.placement);
  for (Geometry::PackedVertex vertex : geometry.Vertices()) {
    vertex.position = item.placement * Vec4(vertex.position, 1);
    vertex.normal = PackDirection(normalMatrix * UnpackDirection(vertex.normal));
    vertices.push_back(vertex);
  }

  const std::span<const Geometry::PackedVertex> placed = std::span(vertices).subspan(part.base);
  for (const Geometry::Run& run : geometry.Runs()) {
    // See-through runs get no cluster, but their vertices stay in the buffer, so that the mesh's
    // indices still fit once `base` is added.
    if (run.seeThrough) continue;
    const std::uint32_t first = run.firstIndex / 3;
    for (std::uint32_t facet = first; facet < first + run.indexCount / 3; ++facet) {
      // The count starts anew with each run, so a cluster never mixes patterns, and `back()` below
      // has a cluster to return.
      if ((facet - first) % kClusterFacets == 0) part.clusters.push_back({.pattern = run.pattern, .first = facet});
      Cluster& cluster = part.clusters.back();
      for (const std::uint32_t corner : (*part.facets)[facet].corners) cluster.bounds.Add(placed[corner].position);
      cluster.end = facet + 1;
    }
  }
}

void StillBatch::ListFacing(const Member& member, const Part& part, const Cluster& cluster, Vec4 eye) {
  std::vector<std::uint32_t>& indices = listed_[cluster.pattern];
  std::size_t count = indices.size();
  // Makes room for the case that all triangles face the eye; the last resize cuts off what was not
  // used.
  indices.resize(count + (cluster.end - cluster.first) * 3);
  // A mirror turns the triangle over; its facing, tested in its own space, stays.
  const int turned = member.mirrored;
  for (std::uint32_t i = cluster.first; i < cluster.end; ++i) {
    const Facet& facet = (*part.facets)[i];
    indices[count] = part.base + facet.corners[0];
    // Unmirrored, the corners go in as 0, 1, 2; mirrored, as 0, 2, 1.
    indices[count + 1] = part.base + facet.corners[1 + turned];
    indices[count + 2] = part.base + facet.corners[2 - turned];
    // Each triangle is written without a branch, and kept by moving `count` on. If the second of
    // three faces away, the third overwrites it, and 6 of the 9 indices remain.
    count += glm::dot(facet.plane, eye) > 0 ? 3 : 0;
  }
  indices.resize(count);
}

}  // namespace engine
