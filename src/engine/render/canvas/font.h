#pragma once

#include <string>
#include <string_view>

#include "engine/render/canvas/bitmap.h"

namespace engine {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The game's typeface, with colour emoji for what it lacks and an empty box for what both lack. Lengths are in ems.
class Font {
 public:
  static constexpr float kCapHeight = 0.7f;
  static constexpr float kEmojiSize = 1.15f;

  static float Advance(char32_t character);
  static bool IsEmoji(char32_t character);

  /// A white letter round its origin, `grown` on every side and smeared `drop` downwards.
  static Bitmap Letter(char32_t character, int pixelsPerEm, float grown, float drop);

  /// One unit wide, round the origin; empty if there is no such emoji.
  static Bitmap Emoji(char32_t character);
};

}  // namespace engine
