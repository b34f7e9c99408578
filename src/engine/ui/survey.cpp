/*
 * Takes a snapshot of the enabled elements on canvases, each with its area and what its parents
 * hand down, and answers from it what lies at a point. Making one lays the canvases out first. Add
 * lists parents before children, so among equal sort orders a later entry lies on top; BottomFirst
 * and BlockerAt both rest on that.
 */
#include "engine/ui/survey.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/ui/controls/control.h"

namespace engine {

bool ShownElement::Contains(Vec2 point) const {
  return surroundings.clip.Contains(point) && area.Contains(Apply(glm::inverse(surroundings.transform), point));
}

Survey::Survey() {
  for (const Ref<Canvas>& canvas : Canvas::Roots()) {
    if (canvas->space == Canvas::Space::Screen) AddCanvas(*canvas);
  }
}

Survey::Survey(Canvas& root) { AddCanvas(root); }

void Survey::AddCanvas(Canvas& root) {
  // Something may have been shown or made since the last layout.
  root.GetRect().LayOut({}, Include::Active);
  Surroundings surroundings;
  // Puts the origin of the canvas in the middle of the screen: on 800 by 600, its point (0, 0)
  // becomes (400, 300).
  if (root.space == Canvas::Space::Screen) surroundings.transform = Compose2D(Screen::Size() / 2.0f);
  Add(root.GetRect(), surroundings);
}

void Survey::Add(Rect& rect, Surroundings surroundings) {
  // Effects come in a pass of their own, before the recording below, so that the elements of one
  // object share the same surroundings.
  for (const Ref<Element>& element : rect.Elements()) {
    if (element && element->IsEnabled()) element->Affect(surroundings, rect.LaidOut());
  }
  // Leaves out what lies below as well. Contains relies on this, as it inverts the transform.
  if (surroundings.alpha <= 0 || std::abs(glm::determinant(surroundings.transform)) < 1e-6f) return;
  for (const Ref<Element>& element : rect.Elements()) {
    if (element && element->IsEnabled()) shown_.push_back({element, rect.LaidOut(), surroundings});
  }
  const Mat3 transform = surroundings.transform;
  for (const auto& child : rect.Object().OwnedChildren()) {
    if (!child->IsActive()) continue;
    // Starts from the saved transform each time, or a child would inherit its siblings' moves.
    surroundings.transform =
        transform * Flattened(Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale()));
    Add(Rect::Of(*child), surroundings);
  }
}

std::vector<const ShownElement*> Survey::BottomFirst() const {
  std::vector<const ShownElement*> sorted;
  sorted.reserve(shown_.size());
  for (const ShownElement& shown : shown_) sorted.push_back(&shown);
  std::ranges::stable_sort(sorted, {}, [](const ShownElement* shown) { return shown->surroundings.sortOrder; });
  return sorted;
}

const ShownElement* Survey::BlockerAt(Vec2 point) const {
  const ShownElement* top = nullptr;
  for (const ShownElement& shown : shown_) {
    // Equal orders pass, so the later entry wins.
    if (top && shown.surroundings.sortOrder < top->surroundings.sortOrder) continue;
    if (shown.surroundings.blocksTouch && shown.element && shown.element->BlocksTouch() && shown.Contains(point))
      top = &shown;
  }
  return top;
}

Ref<Control> Survey::ControlAt(Vec2 point) const {
  const ShownElement* blocker = BlockerAt(point);
  // A blocker that is not interactable swallows the touch; nothing beneath it is tried.
  if (!blocker || !blocker->surroundings.interactable) return nullptr;
  for (const Ref<Control>& control : blocker->element->Object().GetComponents<Control>()) {
    if (control->IsUsable()) return control;
  }
  return nullptr;
}

std::optional<Vec2> Survey::TouchPointOf(const ShownElement& control) const {
  const Area visible = control.VisibleArea();
  if (visible.IsEmpty()) return std::nullopt;
  // Something may cover the middle, so 25 points are tried, row by row, the middle row first.
  for (const float y : {0.5f, 0.3f, 0.7f, 0.08f, 0.92f}) {
    for (const float x : {0.5f, 0.3f, 0.7f, 0.08f, 0.92f}) {
      if (const Vec2 point = visible.At({x, y}); ControlAt(point) == control.element) return point;
    }
  }
  return std::nullopt;
}

}  // namespace engine
