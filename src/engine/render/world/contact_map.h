#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/world/stage.h"

namespace engine {

/// How much each spot of the floor at height 0 is hemmed in by what stands on it. It grounds furniture, whose models
/// cannot bake their occlusion into a floor that is another model.
class ContactMap {
 public:
  /// With `spread`, and a map drawn before, the new one is drawn and blurred over the next three calls of Advance,
  /// while the one before it goes on being fed: the frame that moves the region along then costs nothing of it.
  void Draw(const Items& standing, const Bounds& region, bool spread = false);

  /// Takes the next step of a map that is being drawn, if any, with what stands there now.
  void Advance(const Items& standing);
  void Finish(const Items& standing);

  /// Lets the surface shader in use sample it.
  void Feed(const gl::Program& program, int unit) const;

 private:
  void DrawUndersides(const Items& standing, const Bounds& region) const;

  enum class Step { None, Undersides, Blur, BlurAgain };

  Vec4 mapping_{0};  ///< Scale and offset from x and z to uv.
  std::optional<gl::RenderTarget> map_;

  // The map being drawn, and what it has left to do.
  Step step_ = Step::None;
  Bounds nextRegion_;
  Vec4 nextMapping_{0};
  Vec2 nextStride_{0};
  std::optional<gl::RenderTarget> next_;
  std::optional<gl::RenderTarget> halfBlurred_;
};

}  // namespace engine
