#pragma once

#include <span>

#include <glm/gtc/type_precision.hpp>

#include "engine/render/canvas/atlas.h"
#include "engine/render/gl/vertex_array.h"

namespace engine {

/// Keeps the points p for which dot(cut, (p, 1)) is not negative.
using Cut = Vec3;

/// Gathers tinted patches, and draws each stretch of them that shares a texture in one call. Masks and fills cut the
/// quads themselves, so they cost neither a call nor a fragment.
class QuadBatch {
 public:
  QuadBatch();

  /// `cuts` are in the patch's units, from which `toClip` leads to the target. `color` is premultiplied.
  void Add(const Patch& patch, Vec4 color, std::span<const Cut> cuts, const glm::mat3x4& toClip);

  /// Draws all that was added, in the current gl::State.
  void Flush();

 private:
  struct Corner {
    Vec4 position;
    Vec2 uv;
    glm::u8vec4 color;
  };
  struct Stretch {
    const gl::Texture* texture;
    std::size_t end;
  };

  gl::VertexArray array_;
  std::vector<Corner> corners_;
  std::vector<std::uint32_t> indices_;
  std::vector<Stretch> stretches_;
  std::vector<Vec2> polygon_;
  std::vector<Vec2> scratch_;
};

}  // namespace engine
