/*
 * Holds indexed triangles in GL buffers, draws them and counts what was drawn. The constructor
 * records the attribute layout and the index buffer in a vertex array once, so that a draw has
 * just that to bind. New data replaces a buffer's whole content under the same name, which keeps
 * the record valid.
 */
#include "engine/render/gl/vertex_array.h"

#include "engine/base/lifetime/per_run.h"
#include "engine/render/gl/api.h"
#include "engine/render/gl/state.h"

namespace engine::gl {
namespace {

PerRun<DrawCount> drawn;

}  // namespace

DrawCount& DrawCount::Current() { return *drawn; }

VertexArray::VertexArray(std::size_t vertexSize, std::initializer_list<Attribute> attributes)
    : array_(Make<glGenVertexArrays, glDeleteVertexArrays>()),
      vertices_(Make<glGenBuffers, glDeleteBuffers>()),
      indices_(Make<glGenBuffers, glDeleteBuffers>()) {
  glBindVertexArray(array_.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
  // The vertex array remembers this binding. It does not remember the one for GL_ARRAY_BUFFER,
  // which each attribute pointer below captures instead.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    using enum Attribute::Type;
    const GLenum type = attribute.type == UnitByte    ? GL_UNSIGNED_BYTE
                        : attribute.type == Direction ? GL_INT_2_10_10_10_REV
                                                      : GL_FLOAT;
    glEnableVertexAttribArray(location);
    // GL takes the packed format with four components only, so `components` does not count for a
    // Direction. All but floats are normalised: a byte of 51 arrives as 0.2.
    glVertexAttribPointer(location++, attribute.type == Direction ? 4 : attribute.components, type,
                          attribute.type != Float, vertexSize,
                          // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes a buffer offset as a pointer
                          reinterpret_cast<const void*>(attribute.offset));
  }
}

void VertexArray::SetIndices(std::span<const std::uint32_t> indices) {
  // Otherwise the indices would go to the buffer of whichever vertex array was bound last.
  glBindVertexArray(array_.Id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
}

void VertexArray::Draw(std::size_t firstIndex, std::size_t indexCount) const {
  // Emptiness is tested first, so that an empty draw takes no number in a rehearsal slice.
  if (indexCount == 0 || !Rehearsal::Draws()) return;
  glBindVertexArray(array_.Id());
  // The offset is in bytes: a firstIndex of 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                 // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes a buffer offset as a pointer
                 reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
  ++drawn->calls;
  drawn->triangles += indexCount / 3;
}

void VertexArray::SetVertexBytes(std::span<const std::byte> bytes) {
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
  glBufferData(GL_ARRAY_BUFFER, bytes.size(), bytes.data(), GL_DYNAMIC_DRAW);
}

}  // namespace engine::gl
