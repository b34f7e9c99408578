#include "engine/render/canvas/atlas.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_precision.hpp>

namespace engine {
namespace {

constexpr int kPageSize = 2032;  ///< Rows of a power of two would all share the same lines of a CPU's cache.
/// Pages after the first are this high, or as high as a shelf that does not fit: what comes once the first page is full
/// is mostly small, and a page costs its whole size in memory however little of it is used.
constexpr int kLaterPageHeight = 512;
constexpr long kMaxTexels = 4L * kPageSize * kPageSize;

}  // namespace

const Patch& Atlas::Find(const Key& key, const std::function<Bitmap()>& paint) {
  const auto known = patches_.find(key);
  return known != patches_.end() ? known->second : patches_[key] = Add(paint());
}

const Patch* Atlas::Nearest(const Key& key, std::size_t varying) const {
  Key first = key;
  std::fill(first.begin() + varying, first.end(), 0);
  const Patch* nearest = nullptr;
  double shortest = 0;
  for (auto it = patches_.lower_bound(first);
       it != patches_.end() && std::equal(key.begin(), key.begin() + varying, it->first.begin()); ++it) {
    if (!it->second.texture || !std::equal(key.begin() + varying + 1, key.end(), it->first.begin() + varying + 1)) {
      continue;
    }
    // Shrinking a picture loses less than blowing one up.
    const double octaves = std::log2(static_cast<double>(std::max<std::uint64_t>(it->first[varying], 1)) /
                                     static_cast<double>(std::max<std::uint64_t>(key[varying], 1)));
    const double distance = octaves >= 0 ? octaves : -2 * octaves;
    if (!nearest || distance < shortest) {
      nearest = &it->second;
      shortest = distance;
    }
  }
  return nearest;
}

void Atlas::Trim() {
  if (texels_ > kMaxTexels) *this = {};
}

Patch Atlas::Add(const Bitmap& bitmap) {
  if (bitmap.pixels.empty() || std::max(bitmap.size.x, bitmap.size.y) > kPageSize) return {};
  std::vector<glm::u8vec4> bytes;
  bytes.reserve(bitmap.pixels.size());
  for (const Vec4& pixel : bitmap.pixels) bytes.emplace_back(glm::min(pixel, 1.0f) * 255.0f + 0.5f);

  Shelf& shelf = ShelfFor(bitmap.size);
  const Vec2 corner(shelf.free.x, shelf.free.y);
  shelf.page->Update({shelf.free.x, shelf.free.y, bitmap.size.x, bitmap.size.y}, bytes.data());
  shelf.free.x += bitmap.size.x;
  shelf.free.width -= bitmap.size.x;

  // Half a pixel is left out all round, so that filtering never reaches a neighbour.
  const Vec2 rim = 0.5f / Vec2(bitmap.size);
  const Vec2 page(shelf.page->Size());
  return {shelf.page,
          {(corner + 0.5f) / page, (corner + Vec2(bitmap.size) - 0.5f) / page},
          {bitmap.area.At(rim), bitmap.area.At(1.0f - rim)}};
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
  const int height = std::min((size.y + 15) / 16 * 16, kPageSize);
  for (Shelf& shelf : shelves_) {
    if (shelf.free.width >= size.x && shelf.free.height >= height && shelf.free.height <= 2 * height) return shelf;
  }
  if (pages_.empty() || usedHeight_ + height > pages_.back().Size().y) {
    const glm::ivec2 size(kPageSize, pages_.empty() ? kPageSize : std::max(kLaterPageHeight, height));
    pages_.emplace_back(size, gl::Texture::Format::Rgba);
    texels_ += long{size.x} * size.y;
    usedHeight_ = 0;
  }
  usedHeight_ += height;
  return shelves_.emplace_back(Shelf{&pages_.back(), {0, usedHeight_ - height, kPageSize, height}});
}

}  // namespace engine
