#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/visuals/picture.h"

namespace engine {

class Label;

/// A value in a range, shown by a fill and a handle. One that is not interactable is a progress bar.
class Slider : public Control {
 public:
  static void Describe(Schema<Slider>& schema);

  Ref<Picture> fill;   ///< Its `fill` gives the slider's direction.
  Ref<Rect> handle;    ///< Travels from end to end of its parent.
  Ref<Label> caption;  ///< Reads "7 / 10".
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  ValueOperationList onValueChanged;

  /// Always within the range.
  float Value() const { return Limited(value_); }
  void SetValue(float value);
  void SetValueWithoutNotice(float value) { value_ = Limited(value); }

  /// The value as a share of the range.
  float FillAmount() const { return InverseLerp(minValue, maxValue, Value()); }
  void SetFillAmount(float amount) { SetValue(Lerp(minValue, maxValue, amount)); }

  bool Arrange(Rect&) override;
  bool BlocksTouch() const override { return interactable; }
  std::optional<std::vector<std::string>> TapOperations() const override { return std::nullopt; }
  bool KeepsDrag(Vec2) const override { return true; }
  void OnDrag(Vec2 point) override;

 private:
  void OnPress(Vec2 point) override { OnDrag(point); }
  float Limited(float value) const;
  int Axis() const;

  /// Turns a share of the range into a share of the length from the left or bottom, and back.
  float Oriented(float share) const;

  float value_ = 0;
};

}  // namespace engine
