/*
 * Turns text into glyphs with places in a box round the origin. ParseText gives every visible
 * character a style and an advance, BreakLines cuts the list into lines, and TextLayout repeats
 * the cut at ever smaller scales until the block fits. It then walks the lines from the top down
 * and places the glyphs on their baselines. Glyphs are measured at full size, and the scale is
 * applied as they are placed.
 */
#include "engine/render/canvas/text_layout.h"

#include "engine/base/text/text.h"
#include "engine/render/canvas/font.h"

namespace engine {
namespace {

constexpr float kTracking = 0.045f;  ///< Ems added to every advance, as room for the fattening.
constexpr float kSmallestScale = 0.3f;
constexpr float kShrinkStep = 0.95f;

// Drops control characters, the zero-width joiner and variation selectors. Each remaining code
// point gets its own glyph, so a joined emoji falls into its parts.
bool IsInvisible(char32_t c) { return (c < ' ' && c != '\n') || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F); }

class Parser {
 public:
  explicit Parser(float size) : open_{{"", {.size = size}}} {}

  void AddText(std::string_view text) {
    for (const char32_t character : DecodeUtf8(text)) {
      if (!IsInvisible(character)) Add(character, Font::Advance(character));
    }
  }

  /// False if it is no tag that is known here.
  bool AddTag(std::string_view tag) try {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    const std::string_view name = tag.substr(0, tag.find('='));
    // A tag without '=' gets an empty value, as the start is held to the length of the tag.
    std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
    if (tag == "br") {
      Add('\n', 0);
    } else if (name == "sprite") {
      // Looked up before the glyph is added, so that a failed lookup leaves none behind.
      const Ref<Sprite> sprite = Sprite::Named(std::string(value));
      Add(0, Font::kEmojiSize).sprite = sprite;
    } else {
      return Open(name, value);
    }
    return true;
  } catch (const DataError&) {
    // A bad value makes the tag unknown, and ParseText then shows it as written.
    return false;
  }

  std::vector<TextGlyph> glyphs;

 private:
  TextGlyph& Add(char32_t character, float ems) {
    // The new glyph is a copy of the innermost open style.
    TextGlyph& glyph = glyphs.emplace_back(open_.back().second);
    glyph.character = character;
    glyph.advance = (ems + kTracking) * glyph.size;
    return glyph;
  }

  bool Open(std::string_view name, std::string_view value) {
    TextGlyph style = open_.back().second;
    if (name == "b" || name == "i") {
      (name == "b" ? style.bold : style.italic) = true;
    } else if (name == "color") {
      ReadValue(style.color, Node::Scalar(std::string(value.substr(value.starts_with('#')))), {});
    } else if (name == "size") {
      const bool percent = value.ends_with('%');
      const float number = ParseNumber<float>(value.substr(0, value.size() - percent)).value_or(0);
      if (number <= 0) return false;
      // A percentage counts from the plain size and not from the enclosing tag: at size 20, 150%
      // is 30 even inside another size tag.
      style.size = percent ? open_.front().second.size * number / 100 : number;
    } else {
      return false;
    }
    open_.emplace_back(name, style);
    return true;
  }

  bool Close(std::string_view name) {
    // Only the innermost tag can be closed, and the plain style at the bottom never is, so `open_`
    // is never empty.
    if (open_.size() == 1 || open_.back().first != name) return false;
    open_.pop_back();
    return true;
  }

  // The names are views into the parsed text, which must outlive the parser.
  std::vector<std::pair<std::string_view, TextGlyph>> open_;
};

struct Line {
  std::size_t first;
  std::size_t end;
  float width = 0;
  float size = 0;  ///< Of its largest glyph.
};

Line MeasureLine(const std::vector<TextGlyph>& glyphs, std::size_t first, std::size_t end, float plainSize) {
  // An empty line takes the plain size, so that it still has height.
  Line line{first, end, 0, first == end ? plainSize : 0};
  for (std::size_t i = first; i < end; ++i) {
    line.width += glyphs[i].advance;
    line.size = std::max(line.size, glyphs[i].size);
  }
  return line;
}

/// Breaks at spaces, and inside a word that is too long only if `splitWords`.
std::vector<Line> BreakLines(const std::vector<TextGlyph>& glyphs, float room, float plainSize, bool splitWords) {
  std::vector<Line> lines;
  // Running up to and including the size gives a line even to empty text, and one after a final
  // newline. ExtentOf relies on there being at least one.
  for (std::size_t first = 0; first <= glyphs.size();) {
    std::size_t end = first;
    std::optional<std::size_t> space;
    bool split = false;
    for (float width = 0; end < glyphs.size() && glyphs[end].character != '\n'; ++end) {
      if (glyphs[end].character == ' ') space = end;
      width += glyphs[end].advance;
      // A line that is too wide goes on while it has no space to break at, unless words may be
      // split. Even then it keeps its first glyph, so that every line moves ahead.
      if (width <= room || (!space && (!splitWords || end <= first))) continue;
      split = !space;
      end = space.value_or(end);
      break;
    }
    lines.push_back(MeasureLine(glyphs, first, end, plainSize));
    // The space or newline at the break is skipped, but a split falls between two glyphs and loses
    // neither. With glyphs 20 wide in a room of 50, "ab cd" breaks at the space and "abcd" before
    // "c".
    first = split ? end : end + 1;
  }
  return lines;
}

Vec2 ExtentOf(const std::vector<Line>& lines, float lineSpacing) {
  // The first line counts in full and the later ones with the spacing: two lines of 20 at 1.2 give
  // -4 + 24 + 24 = 44.
  Vec2 extent(0, lines.front().size * (1 - lineSpacing));
  for (const Line& line : lines) extent = {std::max(extent.x, line.width), extent.y + line.size * lineSpacing};
  return extent;
}

}  // namespace

std::vector<TextGlyph> ParseText(std::string_view text, float size, bool rich) {
  Parser parser(size);
  while (!text.empty()) {
    const std::size_t close = rich && text[0] == '<' ? text.find('>') : std::string_view::npos;
    if (close != std::string_view::npos && parser.AddTag(text.substr(1, close - 1))) {
      text.remove_prefix(close + 1);
    } else {
      // The search starts at 1, so a '<' that opens no tag is taken as text and the loop moves on.
      const std::string_view plain = text.substr(0, text.find('<', 1));
      parser.AddText(plain);
      text.remove_prefix(plain.size());
    }
  }
  return std::move(parser.glyphs);
}

std::string WithoutTags(std::string_view text) {
  std::u32string plain;
  for (const TextGlyph& glyph : ParseText(text, 1, true)) {
    // Sprites carry character 0 and have no text to give.
    if (!glyph.sprite) plain += glyph.character;
  }
  return EncodeUtf8(plain);
}

TextLayout::TextLayout(std::string_view text, const TextBox& box) {
  const std::vector<TextGlyph> parsed = ParseText(text, box.size, box.rich);
  std::vector<Line> lines;
  for (;; scale *= kShrinkStep) {
    // Words are split only on the last try, so shrinking comes first. That try is kept even if it
    // does not fit.
    const bool lastTry = !box.shrink || scale < kSmallestScale;
    // The room grows instead of the glyphs shrinking: 100 at scale 0.5 takes 200 units of
    // full-size glyphs.
    lines = BreakLines(parsed, box.wrap ? box.room.x / scale : INFINITY, box.size, lastTry);
    extent = ExtentOf(lines, box.lineSpacing) * scale;
    if (lastTry || (extent.x <= box.room.x && extent.y <= box.room.y)) break;
  }
  lineCount = static_cast<int>(lines.size());

  // In a room of 100 with a block of 40, align.y 1 gives 30 + 20 = 50, the upper edge, and 0 gives
  // -10, which puts the bottom at -50.
  float top = (box.room.y - extent.y) * (box.align.y - 0.5f) + extent.y / 2;
  for (const Line& line : lines) {
    const float size = line.size * scale;
    if (&line != &lines.front()) top -= size * (box.lineSpacing - 1);
    // Puts the baseline where capitals stand in the middle of the line's height. `end` then moves
    // along as the pen and is left behind the last glyph, spaces included.
    end = {(box.room.x - line.width * scale) * box.align.x - box.room.x / 2, top - size * (1 + Font::kCapHeight) / 2};
    for (std::size_t i = line.first; i < line.end; ++i) {
      TextGlyph glyph = parsed[i];
      glyph.size *= scale;
      glyph.advance *= scale;
      // Half the tracking goes before the glyph and the rest after it.
      glyph.origin = end + Vec2(glyph.size * kTracking / 2, 0);
      end.x += glyph.advance;
      if (glyph.character != ' ') glyphs.push_back(glyph);
    }
    top -= size;
  }
}

}  // namespace engine
