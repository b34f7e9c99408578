#pragma once

#include "engine/ui/canvas.h"

namespace engine {

class Control;

/// An enabled element, as it stands on its canvas right now.
struct ShownElement {
  Ref<Element> element;
  Area area;
  Surroundings surroundings;

  /// These are in the units of the canvas, which on the screen are screen units.
  bool Contains(Vec2 point) const;
  Area VisibleArea() const { return area.Transformed(surroundings.transform).Intersection(surroundings.clip); }
};

/// What the interface shows at this moment. It is made only for a touch, a drawing or a question, never for a frame.
class Survey {
 public:
  /// Of all the canvases on the screen.
  Survey();
  explicit Survey(Canvas& root);

  const std::vector<ShownElement>& InTreeOrder() const { return shown_; }
  std::vector<const ShownElement*> BottomFirst() const;

  /// The topmost element there that blocks touches; null if a touch would reach the world.
  const ShownElement* BlockerAt(Vec2 point) const;

  /// The control that a touch there would press.
  Ref<Control> ControlAt(Vec2 point) const;

  /// A point at which a touch would press that control, near its middle if possible.
  std::optional<Vec2> TouchPointOf(const ShownElement& control) const;

 private:
  void AddCanvas(Canvas& root);
  void Add(Rect& rect, Surroundings surroundings);

  std::vector<ShownElement> shown_;
};

}  // namespace engine
