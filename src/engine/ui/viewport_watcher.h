#pragma once

#include "engine/content/operations.h"
#include "engine/ui/element.h"

namespace engine {

/// Tells when its rectangle comes to overlap a viewport, and when it no longer does. Each time that it is shown it
/// starts outside.
class ViewportWatcher : public Component {
 public:
  static void Describe(Schema<ViewportWatcher>& schema);

  Ref<Rect> viewport;  ///< The nearest Mask above it if left out, or else the screen.
  OperationList onEnter;
  OperationList onLeave;

  bool IsInside() const { return inside_; }

 private:
  struct All;

  void OnEnable() override;
  void OnDisable() override;
  void Look();

  Ref<Rect> rect_;
  bool inside_ = false;
};

}  // namespace engine
