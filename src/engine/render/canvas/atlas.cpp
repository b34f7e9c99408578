#include "engine/render/canvas/atlas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/gtc/type_precision.hpp>

namespace engine {
namespace {

constexpr int kPageSize = 2032;  ///< Rows of a power of two would all share the same lines of a CPU's cache.
/// Pages after the first are this high, or as high as a picture that does not fit: what comes once the first page is
/// full is mostly small, and a page costs its whole size in memory however little of it is used.
constexpr int kLaterPageHeight = 256;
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

  const auto [page, corner] = Place(bitmap.size);
  page->room.Take(corner, bitmap.size);
  page->texture.Update({corner.x, corner.y, bitmap.size.x, bitmap.size.y}, bytes.data());

  // Half a pixel is left out all round, so that filtering never reaches a neighbour.
  const Vec2 rim = 0.5f / Vec2(bitmap.size);
  const Vec2 size(page->texture.Size());
  return {&page->texture,
          {(Vec2(corner) + 0.5f) / size, (Vec2(corner + bitmap.size) - 0.5f) / size},
          {bitmap.area.At(rim), bitmap.area.At(1.0f - rim)}};
}

std::pair<Atlas::Page*, glm::ivec2> Atlas::Place(glm::ivec2 size) {
  for (Page& page : pages_) {
    if (const std::optional<glm::ivec2> corner = page.room.Fit(size)) return {&page, *corner};
  }
  const glm::ivec2 pageSize(kPageSize, pages_.empty() ? kPageSize : std::max(kLaterPageHeight, size.y));
  texels_ += long{pageSize.x} * pageSize.y;
  return {&pages_.emplace_back(Page{{pageSize, gl::Texture::Format::Rgba}, Skyline(pageSize)}), {0, 0}};
}

}  // namespace engine
