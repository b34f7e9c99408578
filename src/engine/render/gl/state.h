#pragma once

#include <optional>

#include "engine/base/math/color.h"
#include "engine/device/screen.h"

namespace engine::gl {

/// How triangles reach the target. Change it only through Apply. The defaults suit flat drawing.
struct State {
  enum class Blend {
    Replace,
    Over,      ///< For premultiplied colours; with an alpha of 0 they add up.
    Greatest,  ///< Each channel keeps the greater value.
    Keep,      ///< Leaves the colours alone.
  };
  enum class Depth { Ignore, Test, TestAndWrite };
  enum class Sides { Both, Front, Back };

  Blend blend = Blend::Over;
  Depth depth = Depth::Ignore;
  Sides sides = Sides::Both;
  float depthBias = 0;  ///< Pushes away, more on slopes; a negative one pulls nearer.
  std::optional<PixelRect> scissor;

  static State Current();
  void Apply() const;
};

/// Clears the colours and depths of the target, and leaves the default state.
void Clear(Color color);

/// Returns when all that has been asked for is drawn.
void Finish();

bool IsSoftwareRasteriser();

}  // namespace engine::gl
