/*
 * Packs meshes and grids into vertices, one shared index list and the runs that cut it up, and
 * keeps their bounds. Assign packs a mesh and sorts its triangles into runs by section. Pose then
 * moves those vertices in place, and grids come in through Add and Stitch. A change takes a new
 * revision, by which Draw knows that the GPU's copy is stale, so uploading waits until something
 * is drawn.
 */
#include "engine/render/world/geometry.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Adding a half makes the cut to whole numbers round to the nearest: 0.5 gives 128. Clamping first
// keeps 1 at 255.5, which still fits as 255.
glm::u8vec4 ToBytes(Vec4 value) { return glm::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f; }

/// Projects along the axis that the surface faces most.
Vec2 BoxMapping(const Vertex& vertex) {
  const Vec3 facing = glm::abs(vertex.normal);
  const Vec3& at = vertex.position;
  // Ties go to the floor mapping. A normal of (0.6, 0, 0.8) faces z most, so it maps by x and y.
  if (facing.y >= std::max(facing.x, facing.z)) return {at.x, at.z};
  return {facing.x > facing.z ? at.z : at.x, at.y};
}

Geometry::PackedVertex Pack(const Vertex& vertex) {
  // The root gives dark colours more of the 256 steps: a linear 0.25 is stored as 128, not 64.
  // Alpha stays linear.
  return {vertex.position, PackDirection(vertex.normal), ToBytes({glm::sqrt(Vec3(vertex.color)), vertex.color.a}),
          ToBytes({vertex.occlusion, vertex.gloss, vertex.glow, 0}), BoxMapping(vertex)};
}

}  // namespace

std::uint32_t PackDirection(Vec3 direction) {
  const glm::ivec3 steps = glm::round(Normalized(direction) * 511.0f);
  // The mask keeps ten bits of two's complement: -1 becomes -511, stored as 513, which
  // UnpackDirection takes 1024 from to get -511 again.
  const auto bits = [&](int axis) { return static_cast<std::uint32_t>(steps[axis]) & 0x3FF; };
  return bits(0) | bits(1) << 10 | bits(2) << 20;
}

Vec3 UnpackDirection(std::uint32_t packed) {
  const auto coordinate = [&](int axis) {
    const int steps = static_cast<int>(packed >> (10 * axis) & 0x3FF);
    return static_cast<float>(steps >= 512 ? steps - 1024 : steps) / 511.0f;
  };
  return {coordinate(0), coordinate(1), coordinate(2)};
}

gl::VertexArray Geometry::MakeVertexArray() {
  using enum gl::Attribute::Type;
  return {sizeof(PackedVertex),
          {{3, offsetof(PackedVertex, position)},
           {3, offsetof(PackedVertex, normal), Direction},
           {4, offsetof(PackedVertex, color), UnitByte},
           {4, offsetof(PackedVertex, surface), UnitByte},
           {2, offsetof(PackedVertex, uv)}}};
}

void Geometry::Clear() {
  vertices_.clear();
  indices_.clear();
  runs_.clear();
  occluders_.clear();
  bounds_ = {};
  Changed();
}

void Geometry::Assign(const Mesh& mesh) {
  Clear();
  // Checked before anything is packed, since AddSection looks vertices up unchecked. A throw
  // leaves the geometry empty, as Clear has already run.
  if (std::ranges::any_of(mesh.indices, [&](std::uint32_t index) { return index >= mesh.vertices.size(); })) {
    throw std::out_of_range("a mesh has an index that points at no vertex");
  }
  occluders_ = mesh.occluders;
  vertices_.reserve(mesh.vertices.size());
  for (const Vertex& vertex : mesh.vertices) {
    vertices_.push_back(Pack(vertex));
    bounds_.Add(vertex.position);
  }
  if (mesh.sections.empty()) AddSection(mesh, {.indexCount = static_cast<std::uint32_t>(mesh.indices.size())});
  for (const Mesh::Section& section : mesh.sections) AddSection(mesh, section);
  indices_.shrink_to_fit();
}

// Vertices are matched by index, so `mesh` must be the one last assigned. Each pose starts from
// the rest positions, so calls do not add up.
void Geometry::Pose(const Mesh& mesh, std::span<const Mat4> joints) {
  bounds_ = {};
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    const Vertex& rest = mesh.vertices[i];
    const Mat4& first = joints[rest.joints[0]];
    Vec4 position = first * Vec4(rest.position, 1);
    // With w at 0 the joint turns the normal but does not shift it. Blending two normals may
    // shorten the result, which PackDirection evens out.
    Vec4 normal = first * Vec4(rest.normal, 0);
    if (rest.secondJointWeight > 0) {
      const Mat4& second = joints[rest.joints[1]];
      position = glm::mix(position, second * Vec4(rest.position, 1), rest.secondJointWeight);
      normal = glm::mix(normal, second * Vec4(rest.normal, 0), rest.secondJointWeight);
    }
    vertices_[i].position = position;
    vertices_[i].normal = PackDirection(normal);
    bounds_.Add(Vec3(position));
  }
  Changed();
}

void Geometry::Draw(const Run& run) {
  if (!array_) array_ = MakeVertexArray();
  // Revisions start at 1 and this at 0, so the first draw after a change uploads, and later runs
  // of the same form do not.
  if (std::exchange(uploadedRevision_, revision_) != revision_) {
    array_->SetVertices(vertices_);
    array_->SetIndices(indices_);
  }
  array_->Draw(run.firstIndex, run.indexCount);
}

void Geometry::Add(const Point& point) {
  vertices_.push_back({point.position, PackDirection(kUp), ToBytes(point.color.Rgba()), {255, 0, 0, 0}, point.uv});
  bounds_.Add(point.position);
}

void Geometry::Stitch(int columns, int rows) {
  const std::uint32_t width = columns + 1;
  // The grid's corners must be the last ones added, row by row. For 2 by 1 quads after 10 other
  // vertices, 16 - 3 * 2 gives 10, and the first quad is 10, 13, 11 and 11, 13, 14.
  const std::uint32_t first = vertices_.size() - width * (rows + 1);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const std::uint32_t corner = first + row * width + column;
      indices_.insert(indices_.end(),
                      {corner, corner + width, corner + 1, corner + 1, corner + width, corner + width + 1});
    }
  }
  // One run covers all indices so far, so several grids added in turn draw together.
  runs_.assign(1, {{.indexCount = static_cast<std::uint32_t>(indices_.size())}});
  Changed();
}

void Geometry::AddSection(const Mesh& mesh, const Mesh::Section& section) {
  const std::size_t end = std::min<std::size_t>(section.firstIndex + section.indexCount, mesh.indices.size());
  // Solid triangles go first, then those with any corner below full alpha, each kind as a run of
  // its own. Leftover indices that make no whole triangle are dropped.
  for (const bool seeThrough : {false, true}) {
    Run run{section, seeThrough};
    run.firstIndex = indices_.size();
    for (std::size_t i = section.firstIndex; i + 3 <= end; i += 3) {
      const std::span triangle(&mesh.indices[i], 3);
      if (std::ranges::any_of(triangle, [&](auto index) { return vertices_[index].color.a < 255; }) == seeThrough) {
        indices_.insert(indices_.end(), triangle.begin(), triangle.end());
      }
    }
    run.indexCount = indices_.size() - run.firstIndex;
    run.castsShadow &= !seeThrough;
    if (run.indexCount == 0) continue;
    if (run.pattern == Pattern::Rug) MapRug(run);
    runs_.push_back(run);
  }
}

/// A rug's rings follow its own outline, which is -1..1 in uv.
void Geometry::MapRug(const Run& run) {
  const std::span indices(&indices_[run.firstIndex], run.indexCount);
  Bounds rug;
  for (const std::uint32_t index : indices) rug.Add(vertices_[index].position);
  for (const std::uint32_t index : indices) {
    // The lower limit keeps a perfectly flat rug from dividing by a height of zero. On a rug of 2
    // by 3 metres, a corner 1 and 1.5 from the middle gets (1, 1).
    const Vec3 across = (vertices_[index].position - rug.Center()) * 2.0f / glm::max(rug.Size(), 1e-3f);
    vertices_[index].uv = {across.x, across.z};
  }
}

void Geometry::Changed() {
  // Shared by all geometries, so that no two of them ever hold the same revision.
  static std::uint64_t lastRevision = 0;
  revision_ = ++lastRevision;
}

}  // namespace engine
