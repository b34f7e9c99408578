#include "engine/render/image.h"

#include <fstream>

#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_easy_font.h>
#include <stb_image_write.h>

namespace engine {

Image::Image(glm::ivec2 size, Color fill)
    : size_(size), pixels_(size.x * size.y, Pixel(Vec4(fill.Rgb(), 1) * fill.a * 255.0f + 0.5f)) {}

void Image::FlipRows() {
  for (int y = 0; y < size_.y / 2; ++y) std::swap_ranges(&At({0, y}), &At({0, y + 1}), &At({0, size_.y - 1 - y}));
}

void Image::Paste(const Image& other, glm::ivec2 corner) {
  const glm::ivec2 first = glm::max(corner, 0);
  const glm::ivec2 end = glm::min(corner + other.size_, size_);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const glm::ivec4 over = other.At(glm::ivec2(x, y) - corner);
      At({x, y}) = glm::min(over + glm::ivec4(At({x, y})) * (255 - over.a) / 255, 255);
    }
  }
}

void Image::Write(std::string text, glm::ivec2 topCenter) {
  std::erase_if(text, [](char letter) { return letter < ' ' || letter > '~'; });
  const int width = stb_easy_font_width(text.data());
  const int scale = width * 2 < size_.x ? 2 : 1;
  std::vector<std::array<Vec4, 4>> quads(text.size() * 16);
  quads.resize(stb_easy_font_print(0, 0, text.data(), nullptr, quads.data(), quads.size() * sizeof quads[0]));
  for (const auto& quad : quads) {
    Paste(Image(glm::ivec2(quad[2] - quad[0]) * scale, Color::FromHex(0x3A2450)),
          topCenter + (glm::ivec2(quad[0]) - glm::ivec2(width / 2, 0)) * scale);
  }
}

void Image::SavePng(const std::filesystem::path& file) const {
  std::vector<Pixel> straight = pixels_;
  for (Pixel& pixel : straight) {
    if (pixel.a != 0) pixel = {glm::min(glm::ivec3(pixel) * 255 / int{pixel.a}, 255), pixel.a};
  }
  std::ofstream out(file, std::ios::binary);
  const auto write = [](void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
  };
  if (!stbi_write_png_to_func(write, &out, size_.x, size_.y, 4, straight.data(), 0) || !out.flush()) {
    throw std::runtime_error(fmt::format("'{}' cannot be written", file.string()));
  }
}

}  // namespace engine
