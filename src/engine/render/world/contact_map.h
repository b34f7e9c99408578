#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/world/stage.h"

namespace engine {

/// How much each spot of the floor at height 0 is hemmed in by what stands on it. It grounds furniture, whose models
/// cannot bake their occlusion into a floor that is another model.
class ContactMap {
 public:
  void Draw(const Items& standing, const Bounds& region);

  /// Lets the surface shader in use sample it.
  void Feed(const gl::Program& program, int unit) const;

 private:
  void DrawUndersides(const Items& standing, const Bounds& region) const;

  Vec4 mapping_{0};  ///< Scale and offset from x and z to uv.
  std::optional<gl::RenderTarget> map_;
};

}  // namespace engine
