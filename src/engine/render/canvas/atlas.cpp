#include "engine/render/canvas/atlas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

#include <glm/gtc/type_precision.hpp>

#include "engine/base/clock.h"

namespace engine {
namespace {

constexpr int kPageWidth = 2032;  ///< Rows of a power of two would all share the same lines of a CPU's cache.
/// A page costs its whole size in memory however little of it is used, and what comes once the first page is full is
/// mostly small.
constexpr int kFirstPageHeight = 1024;
/// A picture higher than this has a page of its own: large pictures would leave gaps round them, and those that a
/// closed panel or loading screen leaves can go.
constexpr int kLaterPageHeight = 256;
constexpr double kForgetAfter = 2;  ///< Seconds undrawn, for a large picture.
constexpr long kMaxTexels = 4L * kPageWidth * kPageWidth;

/// The software rasteriser builds a shader anew for a texture with a side of a power of two, and no page has one, so
/// that all pages share a shader.
int OffPowerOfTwo(int side) {
  while (std::has_single_bit(static_cast<unsigned>(side))) ++side;
  return side;
}

}  // namespace

const Patch& Atlas::Find(const Key& key, const std::function<Bitmap()>& paint, Use use) {
  auto known = entries_.find(key);
  if (known == entries_.end()) known = entries_.emplace(key, Add(paint())).first;
  if (known->second.page) Stamp(*known->second.page, use);
  return known->second.patch;
}

const Patch* Atlas::Nearest(const Key& key, std::size_t varying) {
  Key first = key;
  std::fill(first.begin() + varying, first.end(), 0);
  Entry* nearest = nullptr;
  double shortest = 0;
  for (auto it = entries_.lower_bound(first);
       it != entries_.end() && std::equal(key.begin(), key.begin() + varying, it->first.begin()); ++it) {
    if (!it->second.patch.texture ||
        !std::equal(key.begin() + varying + 1, key.end(), it->first.begin() + varying + 1)) {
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
  if (!nearest) return nullptr;
  Stamp(*nearest->page, Use::Now);
  return &nearest->patch;
}

void Atlas::Trim() {
  if (texels_ > kMaxTexels) {
    *this = {};
    return;
  }
  for (auto page = pages_.begin(); page != pages_.end();) {
    if (!page->single || !Clock::HasReached(page->drawnAt + kForgetAfter, TimeBase::Real)) {
      ++page;
      continue;
    }
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.page == &*page; });
    texels_ -= long{page->texture.Size().x} * page->texture.Size().y;
    page = pages_.erase(page);
  }
}

void Atlas::Stamp(Page& page, Use use) {
  page.drawnAt = use == Use::Ahead ? std::numeric_limits<double>::infinity() : Clock::RealTime();
}

Atlas::Entry Atlas::Add(const Bitmap& bitmap) {
  if (bitmap.pixels.empty() || std::max(bitmap.size.x, bitmap.size.y) > kPageWidth) return {};
  std::vector<glm::u8vec4> bytes;
  bytes.reserve(bitmap.pixels.size());
  for (const Vec4& pixel : bitmap.pixels) bytes.emplace_back(glm::min(pixel, 1.0f) * 255.0f + 0.5f);

  const auto [page, corner] = Place(bitmap.size);
  page->room.Take(corner, bitmap.size);
  page->texture.Update({corner.x, corner.y, bitmap.size.x, bitmap.size.y}, bytes.data());

  // Half a pixel is left out all round, so that filtering never reaches a neighbour.
  const Vec2 rim = 0.5f / Vec2(bitmap.size);
  const Vec2 size(page->texture.Size());
  const Patch patch{&page->texture,
                    {(Vec2(corner) + 0.5f) / size, (Vec2(corner + bitmap.size) - 0.5f) / size},
                    {bitmap.area.At(rim), bitmap.area.At(1.0f - rim)}};
  return {patch, page};
}

std::pair<Atlas::Page*, glm::ivec2> Atlas::Place(glm::ivec2 size) {
  const bool single = size.y > kLaterPageHeight;
  if (!single) {
    for (Page& page : pages_) {
      if (page.single) continue;
      if (const std::optional<glm::ivec2> corner = page.room.Fit(size)) return {&page, *corner};
    }
  }
  const bool first = std::ranges::none_of(pages_, [](const Page& page) { return !page.single; });
  const glm::ivec2 shape = single ? size : glm::ivec2(kPageWidth, first ? kFirstPageHeight : kLaterPageHeight);
  const glm::ivec2 pageSize(OffPowerOfTwo(shape.x), OffPowerOfTwo(shape.y));
  texels_ += long{pageSize.x} * pageSize.y;
  Page& page = pages_.emplace_back(Page{{pageSize, gl::Texture::Format::Rgba}, Skyline(pageSize), single});
  return {&page, {0, 0}};
}

}  // namespace engine
