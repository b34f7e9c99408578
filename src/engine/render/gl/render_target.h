#pragma once

#include <optional>

#include "engine/render/gl/state.h"
#include "engine/render/gl/texture.h"
#include "engine/render/image.h"

namespace engine::gl {

/// Something to draw into, in place of the window.
class RenderTarget {
 public:
  enum class Kind {
    Flat,          ///< Colours.
    Deep,          ///< Colours and depths.
    Multisampled,  ///< The same with smooth edges. It has no texture: copy it to a flat one.
    Shadow,        ///< Depths only.
  };

  /// While it lives, drawing goes to the whole of a target. Then the earlier target, viewport and state are back.
  class Scope {
   public:
    explicit Scope(const RenderTarget& target);
    Scope(const Scope&) = delete;
    ~Scope();

   private:
    int framebuffer_ = 0;
    std::array<int, 4> viewport_{};
    State state_ = State::Current();
  };

  RenderTarget(glm::ivec2 size, Kind kind);

  /// Makes `target` anew unless it already is of that size and kind.
  static RenderTarget& Fit(std::optional<RenderTarget>& target, glm::ivec2 size, Kind kind);

  glm::ivec2 Size() const { return size_; }
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): value() throws if it is missing
  Texture& GetTexture() { return texture_.value(); }
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): value() throws if it is missing
  const Texture& GetTexture() const { return texture_.value(); }

  /// Copies an area of it, unscaled, into what is being drawn to, with its bottom left corner at `to`.
  void CopyOut(const PixelRect& area, glm::ivec2 to) const;
  void CopyOut(glm::ivec2 to = {}) const { CopyOut({0, 0, size_.x, size_.y}, to); }

  Image Read() const;

 private:
  glm::ivec2 size_;
  Kind kind_;
  Handle framebuffer_;
  std::optional<Texture> texture_;
  std::vector<Handle> buffers_;
};

}  // namespace engine::gl
