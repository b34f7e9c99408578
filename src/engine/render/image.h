#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/base/math/color.h"

namespace engine {

/// Pixels in memory, counted from the top left, with premultiplied alpha.
class Image {
 public:
  using Pixel = glm::u8vec4;

  explicit Image(glm::ivec2 size = {}, Color fill = kClear);

  glm::ivec2 Size() const { return size_; }
  Pixel& At(glm::ivec2 place) { return pixels_.at(place.y * size_.x + place.x); }
  const Pixel& At(glm::ivec2 place) const { return pixels_.at(place.y * size_.x + place.x); }

  void FlipRows();

  /// Lays `other` over this one, with its top left corner at `corner`. What sticks out is cut off.
  void Paste(const Image& other, glm::ivec2 corner);

  /// A caption in plain strokes, hanging from `topCenter`.
  void Write(std::string text, glm::ivec2 topCenter);

  /// Throws if the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  std::vector<std::uint8_t> EncodePng() const;

  /// Nothing for bytes that are not a picture, or for one of more than `maxPixels`, which is not even decoded.
  static std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes, long maxPixels);

 private:
  glm::ivec2 size_;
  std::vector<Pixel> pixels_;
};

}  // namespace engine
