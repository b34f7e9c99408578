#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

/// Moves `content` within its parent, the viewport, by drag, inertia and wheel. Code may move the content as well;
/// left beyond an end, it springs back. It runs in real time.
class ScrollView : public Control {
 public:
  static void Describe(Schema<ScrollView>& schema);

  Ref<Rect> content;
  bool horizontal = false;
  bool vertical = true;
  Vec2 velocity{0};

  Rect& Viewport() const { return Rect::Of(*content->Object().Parent()); }

  /// (0, 0) shows the content's bottom left corner and (1, 1) its top right. An axis that does not scroll is left
  /// alone.
  Vec2 NormalizedPosition();
  void SetNormalizedPosition(Vec2 position);

  void TurnWheel(Vec2 notches);

  std::optional<std::vector<std::string>> TapOperations() const override { return std::nullopt; }
  bool KeepsDrag(Vec2 travel) const override;
  void OnDrag(Vec2 point) override;

 private:
  void OnEnable() override { velocity = {}; }
  void OnLateFrame(float) override;
  void OnPress(Vec2 point) override;

  /// 1 on the axes that scroll, and 0 on the others.
  Vec2 Axes() const { return {horizontal, vertical}; }

  /// The local positions that the content may rest at.
  Area Range();
  Vec2 Position() const { return content->Object().LocalPosition(); }
  void MoveTo(Vec2 position);

  Vec2 grabOffset_{0};  ///< From the finger to the content.
  Vec2 lastPosition_{0};
};

}  // namespace engine
