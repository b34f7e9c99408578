/*
 * Builds tweens that move and resize rectangles and slide sliders. Those for the position go
 * through AnchoredPosition and SetAnchoredPosition, which bring the rectangle and its parents up
 * to date at each step.
 */
#include "engine/ui/layout/rect_tweens.h"

namespace engine::tween {

Tween MoveAnchored(Ref<Rect> target, Vec2 end, float seconds) { return JumpAnchored(target, end, 0, 1, seconds); }

Tween MoveAnchored(Ref<Rect> target, Axis axis, float end, float seconds) {
  const int index = axis == Axis::X ? 0 : 1;
  // Reads the position afresh at each step, so another tween may move the other coordinate
  // meanwhile.
  const auto set = [target, index](float value) {
    Vec2 position = target->AnchoredPosition();
    position[index] = value;
    target->SetAnchoredPosition(position);
  };
  return Value(
      target, [target, index] { return target->AnchoredPosition()[index]; }, set, end, seconds);
}

Tween JumpAnchored(Ref<Rect> target, Vec2 end, float height, int hops, float seconds) {
  const auto set = [target, height, hops](Vec4 from, Vec4 to, float progress) {
    target->SetAnchoredPosition(Vec2(glm::mix(from, to, progress)) + Vec2(0, height * HopHeight(progress, hops)));
  };
  return {target, [target] { return detail::Pack(target->AnchoredPosition()); }, set, detail::Pack(end), seconds};
}

// Works on the field rather than through SetSize, so a new size shows at the next layout.
Tween Resize(Ref<Rect> target, Vec2 end, float seconds) { return Value(target, target->size, end, seconds); }

Tween Slide(Ref<Slider> target, float end, float seconds) {
  return Value(
      target, [target] { return target->Value(); }, [target](float value) { target->SetValue(value); }, end, seconds);
}

}  // namespace engine::tween
