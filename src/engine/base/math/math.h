#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward, in metres. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

inline float Sin(float degrees) { return std::sin(glm::radians(degrees)); }
inline float Cos(float degrees) { return std::cos(glm::radians(degrees)); }

/// Not-a-number gives 0.
inline float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

/// `t` is clamped to 0..1; glm::mix is the unclamped form.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, clamped to 0..1.
float InverseLerp(float from, float to, float value);

/// `value` wrapped into 0..length, never reaching `length`.
float Wrap(float value, float length);

/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// A critically damped spring that arrives in about `smoothTime`. `velocity` carries it from call to call.
template <class T>
T SmoothDamp(const T& from, const T& to, T& velocity, float smoothTime, float dt) {
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * dt);
  const T offset = from - to;
  const T push = (velocity + offset * stiffness) * dt;
  velocity = (velocity - push * stiffness) * decay;
  return to + (offset + push) * decay;
}

inline bool IsFinite(Vec3 v) { return std::isfinite(v.x + v.y + v.z); }
inline bool IsFinite(Quat q) { return std::isfinite(q.x + q.y + q.z + q.w); }

/// The unit vector along `v`, or zero if `v` has no direction.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);

/// `v` without its height.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);

/// The unsigned angle between two directions; 0 if either has no length.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

/// Yaw a faces (sin a, 0, cos a).
inline Vec3 YawDirection(float yaw) { return {Sin(yaw), 0, Cos(yaw)}; }
float YawOf(Vec3 direction);

Quat AngleAxis(float degrees, Vec3 axis);

/// Angles are (pitch, yaw, roll). Roll applies first, then pitch, then yaw; positive pitch looks down.
Quat FromEuler(Vec3 angles);
inline Quat FromYaw(float yaw) { return FromEuler({0, yaw, 0}); }

/// The inverse of FromEuler, each angle in 0..360.
Vec3 ToEuler(Quat rotation);

/// The rotation that faces `forward`; none if `forward` has no length.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The short way round, `t` clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
