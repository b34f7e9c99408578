/*
 * Implements the angle, vector and rotation helpers on top of glm, with defined results for input
 * that has no direction. Most of them lean on a few others: Wrap brings angles into one turn, and
 * Normalized gives zero for a vector too short to have a direction. Callers here test for that
 * zero instead of dividing by a tiny length.
 */
#include "engine/base/math/math.h"

namespace engine {
namespace {

constexpr float kTinyLength = 1e-6f;

}  // namespace

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float Wrap(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can lift a tiny negative value to exactly `length`, which must come out as 0.
  // Not-a-number fails both comparisons and gives 0 too.
  return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  // From 10 to 350 the wrapped turn is 340, which becomes -20. A half turn stays +180.
  const float turn = Wrap(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  // Returning `to` itself once it is within reach avoids overshooting and lets callers compare for
  // arrival.
  return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > kTinyLength && std::isfinite(length) ? v / length : Vec3(0);
}

Vec2 Normalized(Vec2 v) { return Normalized(Vec3(v, 0)); }

Vec3 ClampLength(Vec3 v, float maxLength) { return glm::length(v) > maxLength ? Normalized(v) * maxLength : v; }

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
  normal = Normalized(normal);
  return v - normal * glm::dot(v, normal);
}

float Angle(Vec3 a, Vec3 b) {
  a = Normalized(a);
  b = Normalized(b);
  if (a == Vec3(0) || b == Vec3(0)) return 0;
  // atan2 of sine and cosine stays accurate near 0 and 180 degrees, where acos of a dot product
  // loses precision or leaves its domain.
  return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float Angle(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same rotation, so the sign of w is dropped to measure
  // the shorter turn, at most 180.
  return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float YawOf(Vec3 direction) { return Wrap(glm::degrees(std::atan2(direction.x, direction.z)), 360); }

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), axis);
}

Quat FromEuler(Vec3 angles) {
  const Vec3 radians = glm::radians(angles);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0], up = axes[1], forward = axes[2];
  // This is the cosine of the pitch. It is never negative, so pitch is found in -90..90 before it
  // is wrapped: looking up by 10 degrees reads back as 350.
  const float level = glm::length(Flat(forward));
  Vec3 angles(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y));
  // Straight up or down, yaw and roll turn about the same axis: call all of it yaw.
  if (level < 1e-4f) angles = {angles.x, std::atan2(-right.z, right.x), 0};

  // Rounding must not turn an angle of nothing into 359.99997.
  const auto readBack = [](float radians) { return std::abs(radians) < 1e-6f ? 0 : Wrap(glm::degrees(radians), 360); };
  return {readBack(angles.x), readBack(angles.y), readBack(angles.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return {};
  Vec3 right = Normalized(glm::cross(up, forward));
  // `forward` runs along `up`, so any level axis will do. The one chosen is not nearly parallel to
  // `forward`, or its projection would vanish too.
  if (right == Vec3(0)) right = Normalized(ProjectOnPlane(std::abs(forward.x) < 0.9f ? kRight : kForward, forward));
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Equal rotations return here for any `maxDegrees` from 0 up, so the division never meets an
  // angle of 0.
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
