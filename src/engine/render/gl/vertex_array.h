#pragma once

#include <cstdint>
#include <span>

#include "engine/render/gl/handle.h"

namespace engine::gl {

/// One input of a vertex shader.
struct Attribute {
  /// A unit byte arrives as 0..1; a direction is three signed 10-bit numbers in 32 bits, each arriving as -1..1.
  enum class Type { Float, UnitByte, Direction };

  int components;
  std::size_t offset;
  Type type = Type::Float;
};

/// What has been drawn since it was last reset.
struct DrawCount {
  int calls = 0;
  long triangles = 0;

  static DrawCount& Current();
};

/// Indexed triangles on the GPU. Both buffers may be replaced in every frame.
class VertexArray {
 public:
  /// The attributes take the locations 0, 1, ... in order.
  VertexArray(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

  template <class Vertices>
  void SetVertices(const Vertices& vertices) {
    SetVertexBytes(std::as_bytes(std::span(vertices)));
  }
  void SetIndices(std::span<const std::uint32_t> indices);

  /// With the program in use.
  void Draw(std::size_t firstIndex, std::size_t indexCount) const;

 private:
  void SetVertexBytes(std::span<const std::byte> bytes);

  Handle array_;
  Handle vertices_;
  Handle indices_;
};

}  // namespace engine::gl
