#pragma once

#include "engine/render/canvas/painter.h"
#include "engine/ui/layout/rect.h"

namespace engine {

/// What an object on a canvas hands down to its children.
struct Surroundings : Placement {
  int sortOrder = 0;
  bool interactable = true;
  bool blocksTouch = true;
};

/// A component that takes part in the layout, look or touches of a canvas. Only enabled ones are asked.
class Element : public Component {
 public:
  Rect& GetRect() const { return Rect::Of(Object()); }

  /// In every layout, after the children's: may size `rect` and move others. True if it has moved any.
  virtual bool Arrange(Rect&) { return false; }

  /// Changes how its object, and all below it, is drawn and touched.
  virtual void Affect(Surroundings&, const Area&) const {}

  /// `area` is its rectangle, in the units that the painter is set to.
  virtual void Draw(Painter&, const Area&) {}

  virtual bool BlocksTouch() const { return false; }
};

}  // namespace engine
