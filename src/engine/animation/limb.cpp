#include "engine/animation/limb.h"

#include <algorithm>

namespace engine {
namespace {

/// Swings `joint` so that `child` lies towards `point`.
void Aim(Transform& joint, const Transform& child, Vec3 point) {
  const Vec3 from = Normalized(child.Position() - joint.Position()), to = Normalized(point - joint.Position());
  if (from != Vec3(0) && to != Vec3(0)) joint.SetRotation(Quat(from, to) * joint.Rotation());
}

}  // namespace

void BendLimb(Transform& upper, Transform& middle, const Transform& end, Vec3 goal, Vec3 bendTowards, float amount) {
  const Vec3 start = upper.Position(), along = Normalized(goal - start);
  const float first = glm::distance(start, middle.Position()),
              second = glm::distance(middle.Position(), end.Position());
  if (along == Vec3(0) || first <= 0 || second <= 0) return;

  const float span = std::min(glm::distance(start, goal), first + second);
  const float ahead = std::clamp((span * span + first * first - second * second) / (2 * span), -first, first);
  const Vec3 aside = Normalized(ProjectOnPlane(bendTowards, along)) * std::sqrt(first * first - ahead * ahead);

  const Quat upperBefore = upper.LocalRotation(), middleBefore = middle.LocalRotation();
  Aim(upper, middle, start + along * ahead + aside);
  Aim(middle, end, goal);
  if (amount >= 1) return;
  upper.SetLocalRotation(Slerp(upperBefore, upper.LocalRotation(), amount));
  middle.SetLocalRotation(Slerp(middleBefore, middle.LocalRotation(), amount));
}

}  // namespace engine
