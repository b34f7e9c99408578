#pragma once

#include "engine/render/world/surface_shader.h"

namespace engine {

/// Plain still things, joined in one buffer and drawn with one call for each pattern. Each frame lists only the
/// triangles that are in view and face the eye, of the coarse mesh for what is far off, so hiding a thing, leaving a
/// room or coming nearer costs no rebuild. Which way a triangle faces is kept once for each mesh, however many things
/// show it, and tested in the space of each.
class StillBatch {
 public:
  /// Takes in all of `items` anew, unless it holds them already.
  void Cover(const Items& items);

  /// Draws the solid triangles of `items`, which it must cover, in their order.
  void Draw(const Items& items, const View& view, const SurfaceShader& shader);

 private:
  /// A triangle of a mesh, in the mesh's own space: which way it faces, and its corners.
  struct Facet {
    Vec4 plane;
    std::array<std::uint32_t, 3> corners;
  };

  /// Neighbouring triangles of a thing that are culled together.
  struct Cluster {
    Bounds bounds;  ///< In the world.
    Pattern pattern;
    std::uint32_t first;  ///< Of the facets.
    std::uint32_t end;
  };

  /// A mesh of a thing, as it lies in the joint buffer.
  struct Part {
    const std::vector<Facet>* facets = nullptr;
    std::uint32_t base = 0;  ///< Its first vertex in the buffer.
    std::vector<Cluster> clusters;
  };

  struct Member {
    std::uint64_t revision;
    Mat4 placement;
    Mat4 toLocal;
    bool mirrored;
    Part near;
    Part far;  ///< What it shows far off, if it has that.
    FarOff farOff;
  };

  bool Holds(const Stage::Item& item) const;
  /// The facets of a mesh, shared by all that show it.
  const std::vector<Facet>& FacetsOf(const Geometry& geometry);
  void Add(const Stage::Item& item, const Geometry& geometry, std::vector<Geometry::PackedVertex>& vertices,
           Part& part);
  void ListFacing(const Member& member, const Part& part, const Cluster& cluster, Vec4 eye);

  std::unordered_map<const void*, Member> members_;  ///< By the renderer's address, which is never followed.
  std::unordered_map<std::uint64_t, std::vector<Facet>> facets_;  ///< By the geometry's revision.
  std::map<Pattern, std::vector<std::uint32_t>> listed_;
  std::optional<gl::VertexArray> array_;
};

}  // namespace engine
