/*
 * Reads a bitmap's mean colour over a square by averaging bilinear taps, with everything past its
 * edges counted as clear.
 */
#include "engine/render/canvas/bitmap.h"

#include <algorithm>

namespace engine {
namespace {

Vec4 PixelOrClear(const Bitmap& bitmap, int x, int y) {
  return x < 0 || y < 0 || x >= bitmap.size.x || y >= bitmap.size.y ? Vec4(0) : bitmap.pixels[y * bitmap.size.x + x];
}

Vec4 Bilinear(const Bitmap& bitmap, Vec2 pixel) {
  // Pixel centres lie at halves: at x 3.25 this mixes columns 2 and 3 with a share of 0.75.
  const Vec2 corner = glm::floor(pixel - 0.5f);
  const Vec2 share = pixel - 0.5f - corner;
  const glm::ivec2 at(corner);
  const auto row = [&](int y) {
    return glm::mix(PixelOrClear(bitmap, at.x, y), PixelOrClear(bitmap, at.x + 1, y), share.x);
  };
  return glm::mix(row(at.y), row(at.y + 1), share.y);
}

}  // namespace

Vec4 Bitmap::Sample(Vec2 point, float width) const {
  if (pixels.empty()) return Vec4(0);
  const Vec2 pixelsPerUnit = Vec2(size) / area.Size();
  const Vec2 center = (point - area.min) * pixelsPerUnit;
  const float span = width * pixelsPerUnit.x;
  // About one tap for each pixel spanned, at most six a side: a width of 3.4 pixels takes 3 by 3.
  const int taps = std::clamp<int>(std::lround(span), 1, 6);
  Vec4 sum(0);
  for (int y = 0; y < taps; ++y) {
    for (int x = 0; x < taps; ++x) sum += Bilinear(*this, center + ((Vec2(x, y) + 0.5f) / Vec2(taps) - 0.5f) * span);
  }
  return sum / static_cast<float>(taps * taps);
}

}  // namespace engine
