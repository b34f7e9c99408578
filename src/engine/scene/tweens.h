#pragma once

#include <string>

#include "engine/scene/transform.h"
#include "engine/scene/tween.h"

/// The ways to make a Tween. Each takes its target, where to end, and how many seconds to take.
namespace engine::tween {
namespace detail {

inline Vec4 Pack(float value) { return Vec4(value); }
inline Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
inline Vec4 Pack(Vec3 value) { return {value, 0}; }
inline Vec4 Pack(Color value) { return value.Rgba(); }

template <class T>
T Unpack(Vec4 packed) {
  if constexpr (std::same_as<T, Color>) {
    return {packed.r, packed.g, packed.b, packed.a};
  } else if constexpr (std::same_as<T, float>) {
    return packed.x;
  } else {
    return T(packed);
  }
}

Tween Typed(Ref<const Tracked> target, std::function<std::string()> get, std::function<void(std::string)> set,
            std::string end, float seconds);

}  // namespace detail

/// Any float, Vec2, Vec3 or Color, through a getter and a setter that are called only while `target` lives.
template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween Value(Ref<const Tracked> target, Get get, Set set, std::type_identity_t<T> end, float seconds) {
  const auto blend = [set](Vec4 from, Vec4 to, float progress) {
    set(detail::Unpack<T>(glm::mix(from, to, progress)));
  };
  return {target, [get] { return detail::Pack(get()); }, blend, detail::Pack(end), seconds};
}

/// A field of `target`.
template <class T>
Tween Value(Ref<const Tracked> target, T& field, std::type_identity_t<T> end, float seconds) {
  return Value(
      target, [&field] { return field; }, [&field](T value) { field = value; }, end, seconds);
}

/// Changes nothing: it only calls back, and can be killed or paused like any other.
inline Tween After(Ref<const Tracked> owner, float seconds, std::function<void()> callback) {
  return Sequence(owner).AppendInterval(seconds).OnComplete(std::move(callback));
}

enum class Axis { X, Y, Z };

Tween Move(Ref<Transform> target, Vec3 end, float seconds);
Tween MoveLocal(Ref<Transform> target, Vec3 end, float seconds);

/// The other two coordinates are left free.
Tween Move(Ref<Transform> target, Axis axis, float end, float seconds);
Tween MoveLocal(Ref<Transform> target, Axis axis, float end, float seconds);

Tween Scale(Ref<Transform> target, Vec3 end, float seconds);
inline Tween Scale(Ref<Transform> target, float end, float seconds) { return Scale(target, Vec3(end), seconds); }

/// The short way round. From() takes Euler angles.
Tween Rotate(Ref<Transform> target, Quat end, float seconds);
Tween RotateLocal(Ref<Transform> target, Quat end, float seconds);

/// Turns about its own axes by that many degrees, which may be more than a full turn.
Tween Spin(Ref<Transform> target, Vec3 angles, float seconds);

/// To `end` in that many hops of `height`.
Tween Jump(Ref<Transform> target, Vec3 end, float height, int hops, float seconds);
Tween JumpLocal(Ref<Transform> target, Vec3 end, float height, int hops, float seconds);

/// The lift of such hops at `progress`, in 0..1.
float HopHeight(float progress, int hops);

/// What a punch or a shake acts on. Each is local, and ends where it began.
enum class Property { Position, Rotation, Scale };

/// Out by `amount` and back, swinging `vibrato` times a second and ever less. `elasticity` is how far, in 0..1, it
/// swings past the start.
Tween Punch(Ref<Transform> target, Property property, Vec3 amount, float seconds, int vibrato = 10,
            float elasticity = 1);

/// Trembles by up to `strength` on each axis, ever less.
Tween Shake(Ref<Transform> target, Property property, Vec3 strength, float seconds, int vibrato = 10);

/// Anything with Alpha and SetAlpha.
template <class T>
Tween Fade(Ref<T> target, float end, float seconds) {
  return Value(
      target, [target] { return target->Alpha(); }, [target](float a) { target->SetAlpha(a); }, end, seconds);
}

/// Anything with FillAmount and SetFillAmount.
template <class T>
Tween Fill(Ref<T> target, float end, float seconds) {
  return Value(
      target, [target] { return target->FillAmount(); }, [target](float f) { target->SetFillAmount(f); }, end, seconds);
}

/// Types `end` over the old text, letter by letter, on anything with Text and SetText. Rich-text tags take no time.
template <class T>
// NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved on
Tween Text(Ref<T> target, std::string end, float seconds) {
  return detail::Typed(
      target, [target] { return target->Text(); }, [target](std::string text) { target->SetText(std::move(text)); },
      std::move(end), seconds);
}

}  // namespace engine::tween
