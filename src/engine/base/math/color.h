/*
 * Holds a colour as four floats with arithmetic channel by channel. Nothing is clamped, so sums
 * and differences may leave 0..1.
 */
#pragma once

#include <cstdint>

#include "engine/base/math/math.h"

namespace engine {

/// A colour as it is written and shown (sRGB), each channel in 0..1, with straight alpha.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // 0xFF8000 gives r = 1, g = 128 / 255, about 0.502, and b = 0. Alpha stays 1, and bits above the
  // lowest 24 are ignored.
  static constexpr Color FromHex(std::uint32_t rgb) {
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec3 Rgb() const { return {r, g, b}; }
  Vec4 Rgba() const { return {r, g, b, a}; }

  bool operator==(const Color&) const = default;
  Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Scales alpha too: white times 0.5 is a half-transparent grey.
  Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
