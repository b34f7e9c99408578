#pragma once

#include "engine/render/canvas/sprite.h"

namespace engine {

/// A letter, an emoji or a small picture in a line of text.
struct TextGlyph {
  char32_t character = 0;
  Ref<Sprite> sprite;
  std::optional<Color> color;  ///< Where rich text gives one.
  bool bold = false;
  bool italic = false;
  float size = 1;     ///< Of its em.
  float advance = 0;  ///< To the next glyph.
  Vec2 origin{0};     ///< On the baseline.
};

/// Understands <b>, <i>, <color=sun>, <size=40>, <size=150%>, their closing tags, <br> and <sprite=Icons/Coin>.
/// Whatever else looks like a tag is shown as it is.
std::vector<TextGlyph> ParseText(std::string_view text, float size, bool rich);

/// What is left to read of a text.
std::string WithoutTags(std::string_view text);

/// All that decides where the glyphs of a text go.
struct TextBox {
  float size = 40;
  Vec2 room{0};
  Vec2 align{0.5f};  ///< (0, 0) is bottom left.
  float lineSpacing = 1.2f;
  bool wrap = true;
  bool shrink = true;
  bool rich = true;

  bool operator==(const TextBox&) const = default;
};

/// A text set in its box, whose middle is the origin.
struct TextLayout {
  TextLayout() = default;
  TextLayout(std::string_view text, const TextBox& box);

  std::vector<TextGlyph> glyphs;
  Vec2 extent{0};
  Vec2 end{0};  ///< Where one more glyph would stand.
  int lineCount = 0;
  float scale = 1;  ///< Below 1 if it had to shrink.
};

}  // namespace engine
