/*
 * Keeps the window's pixel size for the run and maps it to game units, leaving room for side bars
 * in a wide window.
 */
#include "engine/device/screen.h"

#include <utility>

#include "engine/base/lifetime/per_run.h"

namespace engine {
namespace {

PerRun<glm::ivec2> window{glm::ivec2(540, 960)};

}  // namespace

Vec2 Screen::Size() { return {kWidth, std::max(kMinHeight, kWidth * window->y / window->x)}; }

glm::ivec2 Screen::WindowPixels() { return *window; }

void Screen::SetWindowPixels(glm::ivec2 pixels) {
  // Other methods divide by both sides, so neither may be 0.
  pixels = glm::max(pixels, 1);
  if (std::exchange(*window, pixels) != pixels) Resized.Raise();
}

PixelRect Screen::Viewport() {
  // 1920 by 1080 gives a width of 608, with bars of 656.
  const int width = std::clamp<int>(std::lround(window->y * kWidth / kMinHeight), 1, window->x);
  return {(window->x - width) / 2, 0, width, window->y};
}

Vec2 Screen::FromWindow(Vec2 pixel) {
  const PixelRect viewport = Viewport();
  return Size() * Vec2((pixel.x - viewport.x) / viewport.width, 1 - pixel.y / viewport.height);
}

}  // namespace engine
