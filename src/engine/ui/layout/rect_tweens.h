#pragma once

#include "engine/scene/tweens.h"
#include "engine/ui/controls/slider.h"

/// Tweens for the interface. Those of tweens.h work on its objects too.
namespace engine::tween {

Tween MoveAnchored(Ref<Rect> target, Vec2 end, float seconds);

/// The other coordinate is left free.
Tween MoveAnchored(Ref<Rect> target, Axis axis, float end, float seconds);

Tween JumpAnchored(Ref<Rect> target, Vec2 end, float height, int hops, float seconds);
Tween Resize(Ref<Rect> target, Vec2 end, float seconds);
Tween Slide(Ref<Slider> target, float end, float seconds);

}  // namespace engine::tween
