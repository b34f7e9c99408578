/*
 * Builds the ready-made tweens for transforms and for text. A transform tween pairs an Access,
 * which reads and writes three numbers, with a path that turns start, end and progress into the
 * value to write; Along makes the getter and setter from both. The path decides what the end
 * means: a point, a turn or a strength. Text does not fit in four numbers and travels in a string
 * that getter and setter share.
 */
#include "engine/scene/tweens.h"

#include <algorithm>

namespace engine::tween {
namespace {

/// Three numbers of a transform.
struct Access {
  Vec3 (*get)(const Transform&);
  void (Transform::*set)(Vec3);
};

constexpr Access kPosition{[](const Transform& t) { return t.Position(); }, &Transform::SetPosition};
constexpr Access kAngles{[](const Transform& t) { return t.EulerAngles(); }, &Transform::SetEulerAngles};
constexpr Access kLocalPosition{[](const Transform& t) { return t.LocalPosition(); }, &Transform::SetLocalPosition};
constexpr Access kLocalAngles{[](const Transform& t) { return t.LocalEulerAngles(); }, &Transform::SetLocalEulerAngles};
constexpr Access kLocalScale{[](const Transform& t) { return t.LocalScale(); }, &Transform::SetLocalScale};

Access AccessTo(Property property) {
  return property == Property::Position ? kLocalPosition : property == Property::Rotation ? kLocalAngles : kLocalScale;
}

/// `path` gives the value from the start, the end and the progress.
template <class Path>
Tween Along(Ref<Transform> target, Access access, Vec3 end, float seconds, Path path) {
  // Neither function checks `target`, since a tween calls them only while it lives.
  const auto get = [=] { return Vec4(access.get(*target), 0); };
  const auto set = [=](Vec4 from, Vec4 to, float progress) {
    ((*target).*access.set)(path(Vec3(from), Vec3(to), progress));
  };
  return {target, get, set, Vec4(end, 0), seconds};
}

Vec3 Straight(Vec3 from, Vec3 to, float progress) { return glm::mix(from, to, progress); }

Vec3 ShortWayRound(Vec3 from, Vec3 to, float progress) {
  // Blending rotations instead of angles goes from 350 to 10 degrees through 0, 20 degrees in all,
  // not 340 back.
  return ToEuler(glm::normalize(glm::slerp(FromEuler(from), FromEuler(to), progress)));
}

Tween AlongAxis(Ref<Transform> target, Access access, Axis axis, float end, float seconds) {
  return Along(target, access, Vec3(end), seconds,
               [=, index = static_cast<int>(axis)](Vec3 from, Vec3 to, float progress) {
                 // Read afresh at each step, so that other tweens or code can move the other two
                 // axes meanwhile.
                 Vec3 value = access.get(*target);
                 value[index] = glm::mix(from[index], to[index], progress);
                 return value;
               });
}

Tween Hopping(Ref<Transform> target, Access access, Vec3 end, float height, int hops, float seconds) {
  const auto arcs = [=](Vec3 from, Vec3 to, float t) {
    return Straight(from, to, t) + kUp * height * HopHeight(t, hops);
  };
  return Along(target, access, end, seconds, arcs).WithEase(Ease::Linear);
}

/// A text cut into letters and rich-text tags.
std::vector<std::string_view> Pieces(std::string_view text) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    std::size_t length = text[0] == '<' && text.find('>') != std::string_view::npos ? text.find('>') + 1 : 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    // Bytes that continue a UTF-8 character have joined its first one, so no letter is cut in
    // half. The pieces are views into `text`, which must outlive them.
    pieces.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return pieces;
}

bool IsLetter(std::string_view piece) { return piece.size() == 1 || piece[0] != '<'; }

std::string TypedOver(const std::string& old, const std::string& text, float progress) {
  if (progress <= 0 || progress >= 1) return progress <= 0 ? old : text;
  const std::vector<std::string_view> pieces = Pieces(text);
  // Halfway from "cold" to "warm", 2 of 4 letters are typed, giving "wa" and then "ld". The new
  // text's tags all go in from the first step, so that closing ones are there too, while the old
  // text's are left out.
  const long typed = std::lround(progress * std::ranges::count_if(pieces, IsLetter));
  std::string result;
  for (long letters = 0; const std::string_view piece : pieces) {
    if (!IsLetter(piece) || ++letters <= typed) result += piece;
  }
  for (long letters = 0; const std::string_view piece : Pieces(old)) {
    if (IsLetter(piece) && ++letters > typed) result += piece;
  }
  return result;
}

}  // namespace

Tween detail::Typed(Ref<const Tracked> target, std::function<std::string()> get, std::function<void(std::string)> set,
                    std::string end, float seconds) {
  // Shared, because the getter fills it when the tween begins and the setter reads it at each
  // step.
  const auto old = std::make_shared<std::string>();
  const auto remember = [old, get = std::move(get)] {
    *old = get();
    return Vec4();
  };
  const auto type = [old, set = std::move(set), end = std::move(end)](Vec4, Vec4, float t) {
    set(TypedOver(*old, end, t));
  };
  return {target, remember, type, Vec4(), seconds};
}

Tween Move(Ref<Transform> target, Vec3 end, float seconds) { return Along(target, kPosition, end, seconds, Straight); }

Tween MoveLocal(Ref<Transform> target, Vec3 end, float seconds) {
  return Along(target, kLocalPosition, end, seconds, Straight);
}

Tween Move(Ref<Transform> target, Axis axis, float end, float seconds) {
  return AlongAxis(target, kPosition, axis, end, seconds);
}

Tween MoveLocal(Ref<Transform> target, Axis axis, float end, float seconds) {
  return AlongAxis(target, kLocalPosition, axis, end, seconds);
}

Tween Scale(Ref<Transform> target, Vec3 end, float seconds) {
  return Along(target, kLocalScale, end, seconds, Straight);
}

Tween Rotate(Ref<Transform> target, Quat end, float seconds) {
  return Along(target, kAngles, ToEuler(end), seconds, ShortWayRound);
}

Tween RotateLocal(Ref<Transform> target, Quat end, float seconds) {
  return Along(target, kLocalAngles, ToEuler(end), seconds, ShortWayRound);
}

Tween Spin(Ref<Transform> target, Vec3 angles, float seconds) {
  return Along(target, kLocalAngles, angles, seconds, [](Vec3 from, Vec3 turn, float progress) {
    // Scaling the angles before they become a rotation keeps full turns: 720 degrees at a quarter
    // of the way is 180, where the end rotation alone would show no turn.
    return ToEuler(FromEuler(from) * FromEuler(turn * progress));
  });
}

Tween Jump(Ref<Transform> target, Vec3 end, float height, int hops, float seconds) {
  return Hopping(target, kPosition, end, height, hops, seconds);
}

Tween JumpLocal(Ref<Transform> target, Vec3 end, float height, int hops, float seconds) {
  return Hopping(target, kLocalPosition, end, height, hops, seconds);
}

float HopHeight(float progress, int hops) {
  // With 2 hops, a progress of 0.25 gives t = 0.5 and the full height 1, and 0.5 is back on the
  // ground.
  const float t = Wrap(Clamp01(progress) * hops, 1);
  return 4 * t * (1 - t);
}

Tween Punch(Ref<Transform> target, Property property, Vec3 amount, float seconds, int vibrato, float elasticity) {
  // At least 2, since the keys divide by `swings - 1`.
  const int swings = std::max(2, static_cast<int>(vibrato * seconds));
  std::vector<Vec2> keys{{0, 0}};
  for (int i = 0; i < swings; ++i) {
    // Sides alternate and shrink to 0 at the last key. Vibrato 10 over 0.4 seconds with elasticity
    // 1 makes 4 swings: 1, -2/3, 1/3 and 0, at 0.25, 0.5, 0.75 and 1.
    keys.emplace_back((i + 1.0f) / swings, (1 - i / (swings - 1.0f)) * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
  }
  return Along(target, AccessTo(property), amount, seconds,
               [](Vec3 from, Vec3 by, float swing) { return from + by * swing; })
      .WithEase(Curve(keys));
}

Tween Shake(Ref<Transform> target, Property property, Vec3 strength, float seconds, int vibrato) {
  // Waves of unrelated lengths look like chance, without drawing on it.
  const Vec3 waves = Vec3(1.0f, 1.37f, 0.79f) * kPi * std::max(2.0f, vibrato * seconds);
  // The sine is 0 at the start and `1 - t` at the end, so the target leaves and returns without a
  // jump.
  const auto tremble = [waves](Vec3 from, Vec3 by, float t) { return from + by * glm::sin(waves * t) * (1 - t); };
  return Along(target, AccessTo(property), strength, seconds, tremble).WithEase(Ease::Linear);
}

}  // namespace engine::tween
