#pragma once

#include "engine/ui/element.h"

namespace engine {

/// A text in its rectangle. It wraps, and shrinks if it still does not fit. See ParseText for rich text.
class Label : public Element, public TextStyle {
 public:
  static void Describe(Schema<Label>& schema);

  std::string text;
  float size = 48;
  Anchor align{{Vec2(0.5f), Vec2(0.5f)}};
  float lineSpacing = 1.2f;
  bool wrap = true;
  bool shrink = true;
  bool richText = true;

  /// The rectangle takes the text's size: all of it, or only its height if the rectangle stretches across.
  bool fitContent = false;

  bool showsCaret = false;

  const std::string& Text() const { return text; }
  void SetText(std::string value) { text = std::move(value); }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  /// As a player reads it.
  std::string PlainText() const { return richText ? WithoutTags(text) : text; }

  /// How it is set in its rectangle as last laid out.
  const TextLayout& Glyphs();

  bool Arrange(Rect& rect) override;
  void Draw(Painter& painter, const Area& area) override;

 private:
  TextLayout layout_;
  std::optional<TextBox> laidOutBox_;
  std::string laidOutText_;
};

}  // namespace engine
