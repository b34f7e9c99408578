/*
 * Maps a value to a share of its range for the fill and the handle, and a touch back to a value.
 * Dragging leads through SetFillAmount to SetValue, which limits the value and reports a change.
 * Arrange then brings caption, fill and handle in line with the value, so a change without notice
 * shows as well.
 */
#include "engine/ui/controls/slider.h"

#include "engine/content/schema.h"
#include "engine/ui/visuals/label.h"

namespace engine {
namespace {

using Fill = SpriteStyle::Fill;

const Registered<Slider> registered;

}  // namespace

void Slider::Describe(Schema<Slider>& schema) {
  using Self = Slider;
  schema.Extends<Control>();
  schema.Fields<&Self::fill, &Self::handle, &Self::minValue, &Self::maxValue, &Self::value_, &Self::wholeNumbers,
                &Self::caption, &Self::onValueChanged>();
  schema.Operations<&Self::SetValue>();
}

void Slider::SetValue(float value) {
  // Compares limited values, so correcting a stored one that lay outside the range is not reported
  // as a change.
  const float before = Value();
  SetValueWithoutNotice(value);
  if (value_ != before) onValueChanged.Invoke(Object(), value_);
}

float Slider::Limited(float value) const {
  // Rounds before limiting, so the ends hold even if they are not whole: 2.6 with a maximum of 2.5
  // gives 2.5.
  return std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
}

// As an index, 0 is x and 1 is y. Without a fill the slider runs horizontally.
int Slider::Axis() const { return fill && (fill->fill == Fill::Up || fill->fill == Fill::Down); }

float Slider::Oriented(float share) const {
  // Applying it twice gives the share back, which is why drawing and touch can both use it: 0.3
  // from the right is 0.7 from the left.
  return fill && (fill->fill == Fill::Left || fill->fill == Fill::Down) ? 1 - share : share;
}

bool Slider::Arrange(Rect&) {
  if (caption) caption->text = fmt::format("{:.0f} / {:.0f}", Value(), maxValue);
  const float share = FillAmount();
  if (fill) fill->SetFillAmount(share);
  if (!handle) return false;
  const Anchor before = handle->anchor;
  handle->anchor.min[Axis()] = handle->anchor.max[Axis()] = Oriented(share);
  // True only if the handle's anchor really moved.
  return handle->anchor != before;
}

void Slider::OnDrag(Vec2 point) {
  // Measures along the handle's parent, the same length that its anchor is a share of.
  Rect& track = handle ? Rect::Of(*handle->Object().Parent()) : GetRect();
  const Area area = track.LocalArea();
  // On a track from 0 to 200, a touch at 140 gives 0.7, or 7 in a range from 0 to 10. A touch past
  // an end is held by the limits in SetValue.
  SetFillAmount(Oriented(InverseLerp(area.min[Axis()], area.max[Axis()], track.ScreenToLocal(point)[Axis()])));
}

}  // namespace engine
