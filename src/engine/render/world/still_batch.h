#pragma once

#include "engine/render/world/surface_shader.h"

namespace engine {

/// Plain still things, joined in one buffer and drawn with one call for each pattern. Each frame lists only the
/// triangles that are in view and face the eye, of the coarse mesh for what is far off, so hiding a thing, leaving a
/// room or coming nearer costs no rebuild.
class StillBatch {
 public:
  /// Takes in all of `items` anew, unless it holds them already.
  void Cover(const Items& items);

  /// Draws the solid triangles of `items`, which it must cover, in their order.
  void Draw(const Items& items, const View& view, const SurfaceShader& shader);

 private:
  struct Triangle {
    Vec4 plane;
    std::array<std::uint32_t, 3> corners;
  };

  /// Neighbouring triangles that are culled together.
  struct Cluster {
    Bounds bounds;
    Pattern pattern;
    std::size_t first;
    std::size_t end;
  };

  struct Member {
    std::uint64_t revision;
    Mat4 placement;
    std::vector<Cluster> clusters;
    std::vector<Cluster> farClusters;  ///< Of what it shows far off, if it has that.
    FarOff farOff;
  };

  bool Holds(const Stage::Item& item) const;
  void Add(const Stage::Item& item, const Geometry& geometry, std::vector<Geometry::PackedVertex>& vertices,
           std::vector<Cluster>& clusters);
  void ListFacing(const Cluster& cluster, Vec3 eye);

  std::unordered_map<const void*, Member> members_;  ///< By the renderer's address, which is never followed.
  std::vector<Triangle> triangles_;
  std::map<Pattern, std::vector<std::uint32_t>> listed_;
  std::optional<gl::VertexArray> array_;
};

}  // namespace engine
