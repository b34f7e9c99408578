#pragma once

#include "engine/device/screen.h"
#include "engine/render/gl/handle.h"

namespace engine::gl {

/// A smoothly sampled picture on the GPU. The first row given is at v = 0; one that was drawn into has its bottom
/// there.
class Texture {
 public:
  enum class Format {
    Rgba,    ///< Four bytes a pixel. By convention alpha is premultiplied.
    Shadow,  ///< Depths, for a sampler2DShadow.
  };

  /// Without `pixels` its content is undefined.
  Texture(glm::ivec2 size, Format format, const void* pixels = nullptr);

  glm::ivec2 Size() const { return size_; }
  unsigned Id() const { return handle_.Id(); }

  void Update(const PixelRect& area, const void* pixels);

  /// Keeps it smooth when it is shown much smaller. Call it again after each change.
  void MakeMipmaps();

  /// The same from smaller copies made elsewhere, which a software rasteriser does far sooner for its first texture:
  /// level 1 is half the size, and every level down to 1 by 1 is needed.
  void SetMipmap(int level, const void* pixels);

  /// Samples the nearest pixel, which is cheaper, for a texture that is shown pixel for pixel.
  void MakeSharp();

  void Bind(int unit = 0) const;

 private:
  Handle handle_;
  glm::ivec2 size_;
  Format format_;
};

}  // namespace engine::gl
