#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/math/bounds.h"

/// The inside of physics, which only the sources of this layer include. Bullet finds neighbours, measures distances and
/// solves contacts and joints; the step round those is ours, because layers, materials and contacts are per collider.
/// None of that depends on handedness, so the axes pass through as they are.
namespace engine::simulation {

struct Pose {
  Vec3 position{0};
  Quat rotation;

  Vec3 operator*(Vec3 local) const { return position + rotation * local; }
  Vec3 ToLocal(Vec3 world) const { return glm::conjugate(rotation) * (world - position); }
};

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Pose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline Bounds Grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }

/// All that `bounds` covers on its way.
inline Bounds Swept(Bounds bounds, Vec3 travel) {
  bounds.Add(Bounds{bounds.min + travel, bounds.max + travel});
  return bounds;
}

}  // namespace engine::simulation
