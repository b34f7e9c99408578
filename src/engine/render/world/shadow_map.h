#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/world/stage.h"

namespace engine {

/// How far the sun reaches into a region. Still things are drawn once, and what moves over a copy of them.
class ShadowMap {
 public:
  explicit ShadowMap(int pixels) : pixels_(pixels) {}

  void DrawStill(const Items& casters, const Bounds& region, Vec3 toSun);

  /// Replaces the moving things of the last call.
  void DrawMoving(const Items& casters);

  /// Lets the surface shader in use sample it.
  void Feed(const gl::Program& program, int unit) const;

 private:
  void DrawCasters(const Items& casters) const;
  PixelRect AreaOf(const Items& casters) const;

  int pixels_;
  Mat4 worldToClip_{1};
  Vec2 metres_{1};
  std::optional<gl::RenderTarget> still_;
  std::optional<gl::RenderTarget> live_;
  PixelRect outdated_;  ///< Where the live map differs from the still one.
  bool anyMoving_ = false;
};

}  // namespace engine
