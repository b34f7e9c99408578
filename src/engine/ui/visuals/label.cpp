/*
 * Lays out a text for its rectangle and draws it, with a blinking caret if wanted. Arrange and
 * Draw both go through Glyphs, which keeps the last layout and redoes it only when the text or its
 * box differs.
 */
#include "engine/ui/visuals/label.h"

#include "engine/content/schema.h"

namespace engine {
namespace {

const Registered<Label> registered;

}  // namespace

void Label::Describe(Schema<Label>& schema) {
  using Self = Label;
  schema
      .Fields<&Self::text, &Self::size, &Self::color, &Self::outline, &Self::outlineWidth, &Self::arc, &Self::align>();
  schema.Fields<&Self::lineSpacing, &Self::wrap, &Self::shrink, &Self::richText, &Self::fitContent>();
  schema.Shorthand<&Self::text>();
  schema.Operations<&Self::SetText>();
}

const TextLayout& Label::Glyphs() {
  const Rect& rect = GetRect();
  TextBox box{size, rect.LaidOut().Size(), align.Center(), lineSpacing, wrap, shrink, richText};
  if (fitContent) {
    // A rectangle that takes its size from the text cannot also limit it, so wrapping stays only
    // where the width is stretched from outside, and shrinking goes.
    box.wrap &= rect.Stretches(0);
    box.shrink = false;
  }
  if (box != laidOutBox_ || text != laidOutText_) {
    layout_ = TextLayout(text, box);
    laidOutBox_ = box;
    laidOutText_ = text;
  }
  return layout_;
}

bool Label::Arrange(Rect& rect) {
  if (fitContent) rect.size = Glyphs().extent;
  return false;
}

void Label::Draw(Painter& painter, const Area& area) {
  // Grown by the font size, to allow for glyphs that reach past the rectangle.
  if (color.a <= 0 || !painter.Sees(area.Grown(size))) return;
  const TextLayout& layout = Glyphs();
  painter.DrawText(layout, area.Center(), *this);
  // Lit for the first 0.6 of each second.
  if (showsCaret && Wrap(Clock::RealTime(), 1) < 0.6f) {
    const float em = size * layout.scale;
    const Vec2 middle = area.Center() + layout.end + Vec2(0.08f, 0.33f) * em;
    painter.DrawSprite(nullptr, Area::Around(middle, Vec2(0.08f, 1) * em), {.color = color});
  }
}

}  // namespace engine
