/*
 * Keeps a transform's local position, rotation and scale, and derives its world place from them
 * and its parent's only when someone asks. The world setters turn their argument into the parent's
 * space and go through the local ones, which reject bad numbers and mark everything below stale.
 * The next read recomputes upward as far as places are stale.
 */
#include "engine/scene/transform.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

SceneObject& Transform::Object() { return static_cast<SceneObject&>(*this); }

void Transform::SetLocalPosition(Vec3 position) {
  if (position == position_ || !Accepts(IsFinite(position), "position")) return;
  position_ = position;
  MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
  if (rotation == rotation_ || !Accepts(IsFinite(rotation), "rotation")) return;
  rotation_ = glm::normalize(rotation);
  MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (scale == scale_ || !Accepts(IsFinite(scale), "scale")) return;
  scale_ = scale;
  MarkStale();
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vec3 local = glm::conjugate(rotation_) * (inParent - position_);
  // An axis with zero scale has no inverse, so it answers 0 instead of dividing. With position 10
  // and scale 2, an unturned axis takes 16 to (16 - 10) / 2 = 3.
  for (int axis = 0; axis < 3; ++axis) local[axis] = scale_[axis] == 0 ? 0 : local[axis] / scale_[axis];
  return local;
}

void Transform::Recompute() const {
  world_ = {Compose(position_, rotation_, scale_), rotation_, scale_, world_.revision + 1};
  if (parent_) {
    const WorldPlace& above = parent_->World();
    world_.matrix = above.matrix * world_.matrix;
    world_.rotation = above.rotation * rotation_;
    world_.scale *= above.scale;
  }
  stale_ = false;
}

void Transform::MarkStale() {
  // Stopping here is right only because everything below a stale transform is stale already.
  // Recompute keeps that true by refreshing the parent first.
  if (std::exchange(stale_, true)) return;
  for (const auto& child : Object().children_) child->MarkStale();
}

bool Transform::Accepts(bool finite, const char* what) const {
  if (!finite) Log::Warning("{}: ignored a {} that is not a number", DebugName(), what);
  return finite;
}

}  // namespace engine
