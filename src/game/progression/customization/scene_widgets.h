#pragma once

#include "game/core/prelude.h"

// The small pieces of the wardrobe's scene.

namespace engine {
class Animator;
class Rect;
class ScrollView;
}  // namespace engine

namespace game {

/// A tab that widens to show its name while it is the open one.
class ExpandableButton : public Component {
 public:
  static void Describe(Schema<ExpandableButton>& schema);

  float animationDuration = 0.3f;
  float expandedWidth = 300;
  Ref<SceneObject> btnName;
  float originalWidth = 0;
  Ref<Rect> buttonRectTransform;
  static inline PerRun<Ref<ExpandableButton>> currentlyExpandedButton;

  void ToggleExpand();
  void Expand();
  void Collapse();

 private:
  /// Measured as soon as it exists, since the scene may open a tab before anything has started.
  void OnCreate() override;
  Tween ResizeTo(float width);
};

/// Lets a pose end: an event at its last frame calls ChangeParameter.
class CustomEvent : public Component {
 public:
  static void Describe(Schema<CustomEvent>& schema);

  Ref<Animator> anim;

  void ChangeParameter();
};

class CustomizationAnimation : public Component {};
class CustomizationCamera : public Component {};

/// Scrolls a view so that an item sits in its middle, as far as the content allows.
struct ScrollViewFocusFunctions {
  static void FocusOnItem(ScrollView& scrollView, Rect& item);
  static Vec2 CalculateFocusedScrollPosition(ScrollView& scrollView, Rect& item);
  static Vec2 CalculateFocusedScrollPosition(ScrollView& scrollView, Vec2 focusPoint);
};

}  // namespace game
