#pragma once

#include <optional>

#include <glm/gtc/type_precision.hpp>

#include "engine/base/math/color.h"
#include "engine/model/mesh.h"
#include "engine/render/gl/vertex_array.h"

namespace engine {

/// Triangles in the form that the surface shader takes. They reach the GPU when they are next drawn.
class Geometry {
 public:
  struct PackedVertex {
    Vec3 position;
    std::uint32_t normal;  ///< Packed, of unit length: see PackDirection.
    glm::u8vec4 color;     ///< As written, not linear.
    glm::u8vec4 surface;   ///< Occlusion, gloss, glow.
    Vec2 uv;
  };

  /// A run of indices that is drawn one way.
  struct Run : Mesh::Section {
    bool seeThrough = false;
  };

  /// A corner of a grid, which is meant for an unlit material.
  struct Point {
    Vec3 position;
    Color color;
    Vec2 uv{0};
  };

  static gl::VertexArray MakeVertexArray();

  /// Its unlit triangles are cut out by the sprite atlas.
  bool showsSprites = false;

  const std::vector<PackedVertex>& Vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  const std::vector<Run>& Runs() const { return runs_; }
  const std::vector<Occluder>& Occluders() const { return occluders_; }
  const Bounds& GetBounds() const { return bounds_; }

  /// No other geometry, and no earlier form of this one, has the same.
  std::uint64_t Revision() const { return revision_; }

  void Clear();

  /// Throws if an index points at no vertex.
  void Assign(const Mesh& mesh);

  /// Moves the vertices of `mesh`, which was assigned, by a matrix for each of its joints.
  void Pose(const Mesh& mesh, std::span<const Mat4> joints);

  /// Adds `columns` by `rows` quads, whose corners `pointAt(column, row)` gives.
  template <class PointAt>
  void AddGrid(int columns, int rows, PointAt pointAt) {
    for (int row = 0; row <= rows; ++row) {
      for (int column = 0; column <= columns; ++column) Add(pointAt(column, row));
    }
    Stitch(columns, rows);
  }

  void Draw(const Run& run);

 private:
  void Add(const Point& point);
  void Stitch(int columns, int rows);
  void AddSection(const Mesh& mesh, const Mesh::Section& section);
  void MapRug(const Run& run);
  void Changed();

  std::vector<PackedVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Run> runs_;
  std::vector<Occluder> occluders_;
  Bounds bounds_;
  std::uint64_t revision_ = 0;
  std::uint64_t uploadedRevision_ = 0;
  std::optional<gl::VertexArray> array_;
};

/// A direction in 32 bits, as a vertex shader takes it: its unit length's three coordinates in ten bits each.
std::uint32_t PackDirection(Vec3 direction);
Vec3 UnpackDirection(std::uint32_t packed);

/// What turns the normals of something that `placement` moves. It does not keep their length.
inline glm::mat3 NormalMatrix(const Mat4& placement) { return glm::transpose(glm::inverse(glm::mat3(placement))); }

/// Whether `placement` turns triangles inside out.
inline bool Mirrors(const Mat4& placement) { return glm::determinant(glm::mat3(placement)) < 0; }

}  // namespace engine
