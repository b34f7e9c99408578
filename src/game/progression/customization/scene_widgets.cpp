/*
 * Holds the wardrobe's tab, pose and scrolling helpers. The tabs share currentlyExpandedButton,
 * through which opening one collapses the one recorded before it. The scroll helper turns an
 * item's place on screen into a point in the content, and that into a normalized scroll position,
 * so the item must be laid out first.
 */
#include "game/progression/customization/scene_widgets.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/layout/rect_tweens.h"

namespace game {
namespace {

const Registered<ExpandableButton, CustomEvent, CustomizationAnimation, CustomizationCamera> registered;

}  // namespace

void ExpandableButton::Describe(Schema<ExpandableButton>& schema) {
  using Self = ExpandableButton;
  schema.Fields<&Self::animationDuration, &Self::expandedWidth, &Self::btnName>();
  schema.Operations<&Self::ToggleExpand>();
}

void ExpandableButton::OnCreate() {
  buttonRectTransform = Rect::Find(Object());
  if (buttonRectTransform) {
    // Kept as the width Collapse returns to, so it has to be read before the first resize.
    originalWidth = buttonRectTransform->Size().x;
  } else {
    Log::Warning("RectTransform not found for this button.");
  }
  if (!btnName) Log::Warning("btnName is not assigned for {}", Object().name);
}

void ExpandableButton::ToggleExpand() {
  // With tab A recorded, toggling A collapses it and leaves none recorded, while toggling B
  // collapses A and expands B.
  if (currentlyExpandedButton->Get() == this) {
    Collapse();
    *currentlyExpandedButton = {};
    return;
  }
  if (*currentlyExpandedButton) (*currentlyExpandedButton)->Collapse();
  Expand();
}

Tween ExpandableButton::ResizeTo(float width) {
  const Vec2 size{width, buttonRectTransform->Size().y};
  return tween::Resize(buttonRectTransform, size, animationDuration).InRealTime().OnComplete([this] {
    // The parent is laid out again once the new width is reached, so that the neighbouring tabs
    // take their places around it.
    if (const Rect* parent = Rect::Find(*Object().Parent())) const_cast<Rect*>(parent)->RebuildLayout();
  });
}

void ExpandableButton::Expand() {
  if (!buttonRectTransform) return Log::Warning("Button RectTransform is null. Cannot expand.");
  SetActiveIfSet(btnName, true);
  ResizeTo(expandedWidth).OnComplete([this] { *currentlyExpandedButton = this; });
}

void ExpandableButton::Collapse() {
  SetActiveIfSet(btnName, false);
  if (buttonRectTransform) ResizeTo(originalWidth);
}

void CustomEvent::Describe(Schema<CustomEvent>& schema) {
  schema.Fields<&CustomEvent::anim>();
  schema.Operations<&CustomEvent::ChangeParameter>();
}

// The manager puts a slot's number in animId, and slots count from 0, so -1 matches none of them
// and the pose is not asked for again.
void CustomEvent::ChangeParameter() { anim->SetInt("animId", -1); }

void ScrollViewFocusFunctions::FocusOnItem(ScrollView& scrollView, Rect& item) {
  scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

Vec2 ScrollViewFocusFunctions::CalculateFocusedScrollPosition(ScrollView& scrollView, Rect& item) {
  Rect& content = *scrollView.content;
  const Vec2 local = content.ScreenToLocal(item.LaidOutOnScreen().Center());
  // The local point is measured from the pivot; adding size times pivot measures it from the
  // content's lower corner. With a width of 1000 and a pivot of 0.5, -200 becomes 300.
  return CalculateFocusedScrollPosition(scrollView, local + content.Size() * content.pivot);
}

Vec2 ScrollViewFocusFunctions::CalculateFocusedScrollPosition(ScrollView& scrollView, Vec2 focusPoint) {
  Rect& content = *scrollView.content;
  const Vec2 size = content.Size();
  const Vec2 scale = Vec2(content.Object().LocalScale());
  const Vec2 viewport = scrollView.Viewport().Size();
  Vec2 position = scrollView.NormalizedPosition();
  for (const int axis : {0, 1}) {
    const bool scrolls = axis == 0 ? scrollView.horizontal : scrollView.vertical;
    // The distance the content can travel. At zero or less everything fits, so the axis keeps its
    // position and the division is skipped. For content of 1000, a viewport of 400 and a focus at
    // 300, room is 600 and the result is (300 - 200) / 600, about 0.17; a focus at 100 would give
    // a negative value and is clamped to 0.
    const float room = size[axis] * scale[axis] - viewport[axis];
    if (scrolls && room > 0)
      position[axis] = std::clamp((focusPoint[axis] * scale[axis] - viewport[axis] / 2) / room, 0.0f, 1.0f);
  }
  return position;
}

}  // namespace game
