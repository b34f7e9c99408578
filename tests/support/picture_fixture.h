#pragma once

#include "engine/device/window.h"
#include "engine/render/graphics.h"
#include "support/engine_fixture.h"

namespace support {

/// A run of the engine that can draw, into a small unseen window.
class PictureTest : public EngineTest {
 protected:
  static inline const glm::ivec2 kPixels{180, 320};

  PictureTest();
  ~PictureTest() override;

  /// Draws a frame, and gives the colour (0..255) at which the main camera sees a point of the world.
  static glm::ivec3 ColorAt(engine::Vec3 point);

  /// The colour at a point in screen units.
  static glm::ivec3 ColorOnScreen(const engine::Image& picture, engine::Vec2 point);

 private:
  engine::Window window_{{.size = kPixels, .offscreen = true}};
};

/// Matches a colour each of whose channels lies within `tolerance` of those of `rgb`.
testing::Matcher<glm::ivec3> IsColor(std::uint32_t rgb, int tolerance = 3);

}  // namespace support

namespace glm {

void PrintTo(const ivec3& value, std::ostream* out);

}  // namespace glm
