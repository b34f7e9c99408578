/*
 * Converts between UTF-8 and code points, and uses FreeType to measure characters and paint them
 * into bitmaps. One set of open faces and one stroker serve every call, and loading a character
 * overwrites the face's glyph slot, so each painting sets its size, loads and copies out before
 * the next begins. A letter is built from its filled inside plus a stroke along its edge, then
 * smeared downwards, while an emoji is copied from the font's own colour picture.
 */
#include "engine/render/canvas/font.h"

#include <bit>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr float kSubpixels = 64;

/// The font files hold nothing of a run, so they stay open from one to the next.
struct Faces {
  Faces() {
    FT_Init_FreeType(&library);
    FT_Stroker_New(library, &stroker);
    letters = Open(LETTER_FONT);
    emoji = Open(EMOJI_FONT);
    // Colour pictures come in fixed sizes, so one is chosen here once, and Emoji loads without
    // setting any.
    if (emoji) FT_Select_Size(emoji, 0);
  }
  ~Faces() {
    // The stroker belongs to the library and has to go before it; the faces are closed along with
    // the library.
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  FT_Face Open(const char* file) const {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file, 0, &face) != 0) Log::Error("the font {} cannot be read", file);
    return face;
  }

  FT_Library library = nullptr;
  FT_Stroker stroker = nullptr;
  FT_Face letters = nullptr;
  FT_Face emoji = nullptr;
};

Faces& TheFaces() {
  static Faces faces;
  return faces;
}

/// The loaded letter's inside, or a stroke along its edge.
FT_BitmapGlyph Rasterise(bool stroke) {
  // FT_Get_Glyph copies the slot, so one loaded letter can be rasterised twice. The conversion
  // frees the outline if it succeeds; if it fails, the outline is still ours to free. The caller
  // must release what is returned.
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(TheFaces().letters->glyph, &glyph) != 0) return nullptr;
  if (stroke) FT_Glyph_Stroke(&glyph, TheFaces().stroker, true);
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    return reinterpret_cast<FT_BitmapGlyph>(glyph);
  }
  FT_Done_Glyph(glyph);
  return nullptr;
}

void AddCoverage(Bitmap& bitmap, glm::ivec2 corner, const FT_BitmapGlyphRec& glyph) {
  for (int row = 0; row < static_cast<int>(glyph.bitmap.rows); ++row) {
    for (int column = 0; column < static_cast<int>(glyph.bitmap.width); ++column) {
      // FreeType's rows run from the top and the bitmap's from the bottom: with a top of 10, row 0
      // lands at height 9.
      const glm::ivec2 at = glm::ivec2(glyph.left + column, glyph.top - 1 - row) - corner;
      if (at != glm::clamp(at, glm::ivec2(0), bitmap.size - 1)) continue;
      Vec4& pixel = bitmap.At(at.x, at.y);
      // Inside and stroke overlap, so their sum is capped at full coverage.
      pixel = glm::min(pixel + glyph.bitmap.buffer[row * glyph.bitmap.pitch + column] / 255.0f, 1.0f);
    }
  }
}

void SmearDown(Bitmap& bitmap, int rows) {
  // Working upwards, each row reads one that has not been changed yet, so ink moves down by `rows`
  // once and does not pile up.
  for (int y = 0; y + rows < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) bitmap.At(x, y) = glm::max(bitmap.At(x, y), bitmap.At(x, y + rows));
  }
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t ones = std::countl_one(lead);
    // The mask leaves the payload of the lead byte: 0xE2 has three leading ones and gives 2, and
    // with 0x82 and 0xAC after it the result is 0x20AC.
    char32_t character = lead & (0x7F >> ones);
    std::size_t length = 1;
    // Stops at the first byte that does not continue the character, so a broken sequence does not
    // swallow the one after it.
    for (; length < ones && length < text.size() && (text[length] & 0xC0) == 0x80; ++length) {
      character = character << 6 | (text[length] & 0x3F);
    }
    decoded += ones == 0 || (ones > 1 && length == ones && character <= 0x10FFFF) ? character : kReplacement;
    text.remove_prefix(length);
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t character : text) {
    const int extra = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The shifted constant supplies the leading ones, and the cast drops what lies above the byte:
    // 0x20AC has two extra bytes and starts with 0xE2.
    encoded += static_cast<char>(extra == 0 ? character : 0xFF80 >> extra | character >> 6 * extra);
    for (int i = extra - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
  return encoded;
}

float Font::Advance(char32_t character) {
  const FT_Face face = TheFaces().letters;
  FT_Fixed advance = 0;
  if (IsEmoji(character)) return kEmojiSize;
  // Unscaled advances are in the font's design units, so they do not depend on the pixel size that
  // Letter set last.
  if (!face || FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance) != 0) return 0;
  return static_cast<float>(advance) / face->units_per_EM;
}

bool Font::IsEmoji(char32_t character) {
  // Glyph index 0 means that a face lacks the character.
  return character > 0x7F && FT_Get_Char_Index(TheFaces().letters, character) == 0 &&
         FT_Get_Char_Index(TheFaces().emoji, character) != 0;
}

Bitmap Font::Letter(char32_t character, int pixelsPerEm, float grown, float drop) {
  const FT_Face face = TheFaces().letters;
  if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0 || FT_Load_Char(face, character, FT_LOAD_NO_HINTING) != 0)
    return {};
  FT_Stroker_Set(TheFaces().stroker, std::lround(grown * pixelsPerEm * kSubpixels), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);

  const FT_Glyph_Metrics& metrics = face->glyph->metrics;
  const int dropRows = std::lround(drop * pixelsPerEm);
  // Metrics are in 64ths of a pixel, and the bearing is that of the ink's top, so its height is
  // taken off to find the bottom.
  const Vec2 inkCorner = Vec2(metrics.horiBearingX, metrics.horiBearingY - metrics.height) / kSubpixels;
  // The extra pixel leaves the clear edge that the atlas asks for.
  const Area ink =
      Area{inkCorner, inkCorner + Vec2(metrics.width, metrics.height) / kSubpixels}.Grown(grown * pixelsPerEm + 1);
  // Whole pixels keep the bitmap in line with FreeType's grid, and the rows added below make room
  // for the smear.
  const Vec2 low = glm::floor(ink.min) - Vec2(0, dropRows);
  const Vec2 high = glm::ceil(ink.max);

  Bitmap bitmap(high - low, {low / Vec2(pixelsPerEm), high / Vec2(pixelsPerEm)});
  for (const bool stroke : {false, true}) {
    if (const FT_BitmapGlyph glyph = Rasterise(stroke)) {
      AddCoverage(bitmap, low, *glyph);
      FT_Done_Glyph(&glyph->root);
    }
  }
  SmearDown(bitmap, dropRows);
  return bitmap;
}

Bitmap Font::Emoji(char32_t character) {
  const FT_Face face = TheFaces().emoji;
  // Without the index check, a missing character would load the face's substitute glyph.
  if (FT_Get_Char_Index(face, character) == 0 || FT_Load_Char(face, character, FT_LOAD_COLOR) != 0) return {};
  const FT_Bitmap& source = face->glyph->bitmap;
  if (source.pixel_mode != FT_PIXEL_MODE_BGRA) return {};

  Bitmap bitmap({source.width, source.rows}, Area::Around({}, {1, static_cast<float>(source.rows) / source.width}));
  for (int y = 0; y < bitmap.size.y; ++y) {
    const unsigned char* bgra = source.buffer + (bitmap.size.y - 1 - y) * source.pitch;
    // FreeType's colour pixels are premultiplied already, so they need just reordering and
    // scaling.
    for (int x = 0; x < bitmap.size.x; ++x, bgra += 4)
      bitmap.At(x, y) = Vec4(bgra[2], bgra[1], bgra[0], bgra[3]) / 255.0f;
  }
  return bitmap;
}

}  // namespace engine
