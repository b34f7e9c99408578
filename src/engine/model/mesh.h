#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math/bounds.h"

namespace engine {

/// How finely round things are cut into triangles.
enum class Detail { Coarse, Fine };

/// A surface that the shader paints from the position in the world, tinted by the vertex colour.
enum class Pattern : std::uint8_t {
  None,
  Leaves,
  // For walls.
  Wallpaper,
  Diamonds,
  Spots,
  Bricks,
  Wainscot,
  // For floors.
  Rug,
  Planks,
  Parquet,
  Tiles,
  Checker,
  Carpet,
  Paving,
  Sand,
  Grass,
};

constexpr bool IsFloor(Pattern pattern) { return pattern >= Pattern::Rug; }
constexpr bool IsWall(Pattern pattern) { return pattern >= Pattern::Wallpaper && !IsFloor(pattern); }

struct Vertex {
  Vec3 position;
  Vec3 normal{0, 1, 0};
  Vec4 color{1};        ///< Linear: the square of the written colour. Alpha is opacity.
  float occlusion = 1;  ///< 1 in the open, 0 where no light reaches.
  float gloss = 0.05f;
  float glow = 0;  ///< 1 ignores the lighting.
  std::array<std::uint8_t, 2> joints{};
  float secondJointWeight = 0;
};

/// A simple solid that stands for a part when occlusion is baked.
struct Occluder {
  Mat4 toLocal{1};
  Vec3 halfSize{0};
  float round = 0;  ///< The radius of a box's edges; negative for an ellipsoid.
  float scale = 1;  ///< Of lengths, from local space.
  Bounds bounds;
};

/// Triangles. Each faces the way of cross(b - a, c - a).
struct Mesh {
  /// A run of indices that is drawn one way.
  struct Section {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Pattern pattern = Pattern::None;
    bool castsShadow = true;
  };

  /// The scene object of that name moves the vertices that are bound to it.
  struct Joint {
    std::string name;
    Mat4 fromRest{1};  ///< From the mesh's space into the joint's, in the rest pose.
  };

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Section> sections;
  std::vector<Joint> joints;  ///< Empty unless it is skinned.
  std::vector<Occluder> occluders;
  Bounds bounds;
};

}  // namespace engine
