/*
 * Does its blending on 8-bit colours that are already multiplied by their alpha, and converts only
 * where a PNG goes out or comes in, as that format stores straight colours. Write draws its
 * letters as small images through Paste, and SavePng saves what EncodePng returns, taking an empty
 * result as failure.
 */
#include "engine/render/image.h"

#include <fstream>

#include <fmt/format.h>

#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_easy_font.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

// The 0.5 rounds to the nearest step, since the conversion cuts off: white at alpha 0.5 gives 128
// in all four channels.
Image::Image(glm::ivec2 size, Color fill)
    : size_(size), pixels_(size.x * size.y, Pixel(Vec4(fill.Rgb(), 1) * fill.a * 255.0f + 0.5f)) {}

void Image::FlipRows() {
  // With an odd height the middle row is its own mirror image, so stopping at half leaves it
  // alone.
  for (int y = 0; y < size_.y / 2; ++y) std::swap_ranges(&At({0, y}), &At({0, y + 1}), &At({0, size_.y - 1 - y}));
}

void Image::Paste(const Image& other, glm::ivec2 corner) {
  const glm::ivec2 first = glm::max(corner, 0);
  const glm::ivec2 end = glm::min(corner + other.size_, size_);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      // Adds what shows through to a colour that already carries its alpha: 128 at alpha 128 over
      // 255 gives 128 + 255 * 127 / 255 = 255. The cap keeps a larger sum from wrapping round in 8
      // bits.
      const glm::ivec4 over = other.At(glm::ivec2(x, y) - corner);
      At({x, y}) = glm::min(over + glm::ivec4(At({x, y})) * (255 - over.a) / 255, 255);
    }
  }
}

void Image::Write(std::string text, glm::ivec2 topCenter) {
  // Line breaks go too, so a caption is always one line.
  std::erase_if(text, [](char letter) { return letter < ' ' || letter > '~'; });
  const int width = stb_easy_font_width(text.data());
  const int scale = width * 2 < size_.x ? 2 : 1;
  // The font writes 16 bytes for each corner, three floats and a colour, which is just one Vec4.
  // The buffer is a generous guess, cut down afterwards to the number of quads that the call
  // returns.
  std::vector<std::array<Vec4, 4>> quads(text.size() * 16);
  quads.resize(stb_easy_font_print(0, 0, text.data(), nullptr, quads.data(), quads.size() * sizeof quads[0]));
  for (const auto& quad : quads) {
    Paste(Image(glm::ivec2(quad[2] - quad[0]) * scale, Color::FromHex(0x3A2450)),
          topCenter + (glm::ivec2(quad[0]) - glm::ivec2(width / 2, 0)) * scale);
  }
}

void Image::SavePng(const std::filesystem::path& file) const {
  const std::vector<std::uint8_t> bytes = EncodePng();
  std::ofstream out(file, std::ios::binary);
  // The flush brings out a failure that would otherwise pass unseen when the stream closes.
  if (bytes.empty() || !out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size()) || !out.flush()) {
    throw std::runtime_error(fmt::format("'{}' cannot be written", file.string()));
  }
}

std::vector<std::uint8_t> Image::EncodePng() const {
  std::vector<Pixel> straight = pixels_;
  for (Pixel& pixel : straight) {
    // Dividing by alpha skips clear pixels, which would divide by zero. 64 at alpha 128 becomes
    // 127, and DecodePng makes 63 of that, so a round trip can lose a step.
    if (pixel.a != 0) pixel = {glm::min(glm::ivec3(pixel) * 255 / int{pixel.a}, 255), pixel.a};
  }
  std::vector<std::uint8_t> bytes;
  const auto write = [](void* out, void* data, int count) {
    const auto* first = static_cast<const std::uint8_t*>(data);
    static_cast<std::vector<std::uint8_t>*>(out)->insert(static_cast<std::vector<std::uint8_t>*>(out)->end(), first,
                                                         first + count);
  };
  if (!stbi_write_png_to_func(write, &bytes, size_.x, size_.y, 4, straight.data(), 0)) bytes.clear();
  return bytes;
}

std::optional<Image> Image::DecodePng(std::span<const std::uint8_t> bytes, long maxPixels) {
  int width = 0;
  int height = 0;
  int channels = 0;
  const int length = static_cast<int>(std::min<std::size_t>(bytes.size(), INT32_MAX));
  if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) return std::nullopt;
  // Only the header has been read so far, so a picture that is too large is refused before memory
  // is taken for its pixels.
  if (width <= 0 || height <= 0 || long{width} * height > maxPixels) return std::nullopt;
  stbi_uc* decoded = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
  if (!decoded) return std::nullopt;
  Image image({width, height});
  for (long i = 0; i < long{width} * height; ++i) {
    const glm::ivec4 straight(decoded[i * 4], decoded[i * 4 + 1], decoded[i * 4 + 2], decoded[i * 4 + 3]);
    image.pixels_[i] = Pixel(glm::ivec4(glm::ivec3(straight) * straight.a / 255, straight.a));
  }
  stbi_image_free(decoded);
  return image;
}

}  // namespace engine
