#pragma once

#include "engine/base/lifetime/event.h"
#include "engine/base/math/math.h"

namespace engine {

/// A rectangle of the window in pixels, from its bottom left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

/// The screen as the game sees it: 1080 units wide and 1920 or more high, origin bottom left.
class Screen {
 public:
  static constexpr float kWidth = 1080;
  static constexpr float kMinHeight = 1920;

  static inline RunEvent<> Resized;

  static Vec2 Size();
  static float Aspect() { return Size().x / Size().y; }

  static glm::ivec2 WindowPixels();
  static void SetWindowPixels(glm::ivec2 pixels);

  /// The piece of the window that shows the screen: all of it, or what side bars leave of a wide one.
  static PixelRect Viewport();

  /// From a pixel of the window, counted from its top left.
  static Vec2 FromWindow(Vec2 pixel);
};

}  // namespace engine
