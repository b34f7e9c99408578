#include "engine/render/canvas/atlas.h"

#include <glm/gtc/type_precision.hpp>

namespace engine {
namespace {

constexpr int kPageSize = 2032;  ///< Rows of a power of two would all share the same lines of a CPU's cache.
constexpr std::size_t kMaxPages = 4;

}  // namespace

const Patch& Atlas::Find(const Key& key, const std::function<Bitmap()>& paint) {
  const auto known = patches_.find(key);
  return known != patches_.end() ? known->second : patches_[key] = Add(paint());
}

void Atlas::Trim() {
  if (pages_.size() > kMaxPages) *this = {};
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
  return {shelf.page,
          {(corner + 0.5f) / Vec2(kPageSize), (corner + Vec2(bitmap.size) - 0.5f) / Vec2(kPageSize)},
          {bitmap.area.At(rim), bitmap.area.At(1.0f - rim)}};
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
  const int height = std::min((size.y + 15) / 16 * 16, kPageSize);
  for (Shelf& shelf : shelves_) {
    if (shelf.free.width >= size.x && shelf.free.height >= height && shelf.free.height <= 2 * height) return shelf;
  }
  if (pages_.empty() || usedHeight_ + height > kPageSize) {
    pages_.emplace_back(glm::ivec2(kPageSize), gl::Texture::Format::Rgba);
    usedHeight_ = 0;
  }
  usedHeight_ += height;
  return shelves_.emplace_back(Shelf{&pages_.back(), {0, usedHeight_ - height, kPageSize, height}});
}

}  // namespace engine
