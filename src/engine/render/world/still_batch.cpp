#include "engine/render/world/still_batch.h"

#include <algorithm>

#include "engine/render/world/wall_occlusion.h"

namespace engine {
namespace {

constexpr std::size_t kClusterIndices = 3 * 96;

}  // namespace

void StillBatch::Cover(const Items& items) {
  if (std::ranges::all_of(items, [&](const Stage::Item* item) { return Holds(*item); })) return;
  members_.clear();
  triangles_.clear();
  std::vector<Geometry::PackedVertex> vertices;
  const WallOcclusion walls(items);
  for (const Stage::Item* item : items) {
    Member& member = members_[item->renderer] = {item->geometry->Revision(), item->placement};
    const auto add = [&](const Geometry& geometry, std::vector<Cluster>& clusters) {
      Add(*item, geometry, vertices, clusters);
      walls.Darken(*item, geometry, std::span(vertices).last(geometry.Vertices().size()));
    };
    add(*item->geometry, member.clusters);
    if (item->farOff) add(*item->farOff, member.farClusters);
  }
  triangles_.shrink_to_fit();  // It lasts until the things change.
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
    for (const Cluster& cluster : farOff && !member.farClusters.empty() ? member.farClusters : member.clusters) {
      if (frustum.Touches(cluster.bounds)) ListFacing(cluster, eye);
    }
  }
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

void StillBatch::Add(const Stage::Item& item, const Geometry& geometry, std::vector<Geometry::PackedVertex>& vertices,
                     std::vector<Cluster>& clusters) {
  const std::uint32_t base = vertices.size();
  const glm::mat3 normalMatrix = NormalMatrix(item.placement);
  for (Geometry::PackedVertex vertex : geometry.Vertices()) {
    vertex.position = item.placement * Vec4(vertex.position, 1);
    vertex.normal = normalMatrix * vertex.normal;
    vertices.push_back(vertex);
  }

  const bool mirrored = Mirrors(item.placement);
  const auto addTriangle = [&](const std::uint32_t* indices, Bounds& bounds) {
    const std::array corners{base + indices[0], base + indices[1 + mirrored], base + indices[2 - mirrored]};
    const Vec3 a = vertices[corners[0]].position, b = vertices[corners[1]].position, c = vertices[corners[2]].position;
    const Vec3 normal = glm::cross(b - a, c - a);
    triangles_.push_back({{normal, -glm::dot(normal, a)}, corners});
    for (const Vec3& corner : {a, b, c}) bounds.Add(corner);
  };

  for (const Geometry::Run& run : geometry.Runs()) {
    if (run.seeThrough) continue;
    for (std::size_t i = 0; i < run.indexCount; i += 3) {
      if (i % kClusterIndices == 0) clusters.push_back({.pattern = run.pattern, .first = triangles_.size()});
      addTriangle(&geometry.Indices()[run.firstIndex + i], clusters.back().bounds);
      clusters.back().end = triangles_.size();
    }
  }
}

void StillBatch::ListFacing(const Cluster& cluster, Vec3 eye) {
  std::vector<std::uint32_t>& indices = listed_[cluster.pattern];
  std::size_t count = indices.size();
  indices.resize(count + (cluster.end - cluster.first) * 3);
  for (std::size_t i = cluster.first; i < cluster.end; ++i) {
    std::ranges::copy(triangles_[i].corners, &indices[count]);
    count += glm::dot(triangles_[i].plane, Vec4(eye, 1)) > 0 ? 3 : 0;
  }
  indices.resize(count);
}

}  // namespace engine
