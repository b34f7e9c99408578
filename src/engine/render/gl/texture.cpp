/*
 * Creates GL textures and fills them, level by level if asked. Creation, Update and SetMipmap
 * share one layout for each format, so the bytes handed in must match it: four a pixel for Rgba,
 * two for Shadow. Whatever changes a texture binds it to unit 0 first and leaves it there, in
 * place of what was bound before.
 */
#include "engine/render/gl/texture.h"

#include "engine/render/gl/api.h"

namespace engine::gl {
namespace {

struct Layout {
  GLint stored;
  GLenum channels;
  GLenum type;
};

Layout LayoutOf(Texture::Format format) {
  if (format == Texture::Format::Shadow) return {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT};
  return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

}  // namespace

Texture::Texture(glm::ivec2 size, Format format, const void* pixels)
    : handle_(Make<glGenTextures, glDeleteTextures>()), size_(size), format_(format) {
  const Layout layout = LayoutOf(format);
  Bind();
  // Rows come without padding: three Shadow pixels take 6 bytes, where GL's default alignment of 4
  // would step 8. The setting stays on, and the later uploads rely on it.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, layout.stored, size.x, size.y, 0, layout.channels, layout.type, pixels);
  // GL's default filter expects mipmaps, without which the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (format == Format::Shadow) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void Texture::Update(const PixelRect& area, const void* pixels) {
  const Layout layout = LayoutOf(format_);
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, layout.channels, layout.type, pixels);
}

void Texture::MakeMipmaps() {
  Bind();
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Texture::SetMipmap(int level, const void* pixels) {
  const Layout layout = LayoutOf(format_);
  // Halves and rounds down, but not below 1: 100 by 3 becomes 50 by 1, then 25 by 1.
  const glm::ivec2 size = glm::max(size_ >> level, 1);
  Bind();
  glTexImage2D(GL_TEXTURE_2D, level, layout.stored, size.x, size.y, 0, layout.channels, layout.type, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Texture::MakeSharp() {
  Bind();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void Texture::Bind(int unit) const {
  // glBindTexture acts on the active unit, so the unit is chosen first.
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, Id());
}

}  // namespace engine::gl
