/*
 * Watches on-screen rectangles and reports the moment one starts or stops overlapping its
 * viewport. Enabled watchers join a shared list, and a single handler in the Effects phase calls
 * Look on each. Look compares the new answer with the stored one, so the operations run only on a
 * change.
 */
#include "engine/ui/viewport_watcher.h"

#include "engine/content/schema.h"
#include "engine/device/screen.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

const Registered<ViewportWatcher> registered;

}  // namespace

/// They look once the frame has been laid out.
struct ViewportWatcher::All {
  static PerRun<All> current;

  All() {
    FrameLoop::On(Phase::Effects, [this](float) {
      // Goes through a copy, as a report may enable or disable watchers and so change the list
      // during the loop.
      for (const Ref<ViewportWatcher>& watcher : std::vector(enabled)) {
        if (watcher && watcher->IsActiveAndEnabled()) watcher->Look();
      }
    });
  }

  std::vector<Ref<ViewportWatcher>> enabled;
};

PerRun<ViewportWatcher::All> ViewportWatcher::All::current;

void ViewportWatcher::Describe(Schema<ViewportWatcher>& schema) {
  schema.Fields<&ViewportWatcher::viewport, &ViewportWatcher::onEnter, &ViewportWatcher::onLeave>();
}

void ViewportWatcher::OnEnable() {
  rect_ = Rect::Of(Object());
  // The Mask found is kept in `viewport`, so later enablings do not search again.
  if (const Ref<Mask> mask = Object().GetComponentInParent<Mask>(); mask && !viewport) viewport = mask->GetRect();
  All::current->enabled.push_back(this);
}

void ViewportWatcher::OnDisable() {
  // Cleared without running onLeave.
  inside_ = false;
  std::erase(All::current->enabled, this);
}

void ViewportWatcher::Look() {
  const Area window = viewport ? viewport->LaidOutOnScreen() : Area{{}, Screen::Size()};
  const bool inside = rect_->LaidOutOnScreen().Grown(0.01f).Overlaps(window);
  // The new state is stored before the report, so an operation that asks IsInside gets the new
  // answer.
  if (std::exchange(inside_, inside) != inside) (inside ? onEnter : onLeave).Invoke(Object());
}

}  // namespace engine
