#include "engine/animation/limb.h"

#include <algorithm>

namespace engine {
namespace {

/// The turn that swings the direction of `from` onto that of `to`, both seen from one point; none if either is nil.
Quat Swing(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  return from != Vec3(0) && to != Vec3(0) ? Quat(from, to) : Quat();
}

}  // namespace

// The joints are turned in world space and worked out here, so that nothing below them is recomputed on the way.
Quat BendLimb(Transform& upper, Transform& middle, const Transform& end, Vec3 goal, Vec3 bendTowards, float amount) {
  const Vec3 start = upper.Position(), knee = middle.Position(), tip = end.Position();
  const Vec3 along = Normalized(goal - start);
  const float first = glm::distance(start, knee), second = glm::distance(knee, tip);
  if (along == Vec3(0) || first <= 0 || second <= 0) return middle.Rotation();

  const float span = std::min(glm::distance(start, goal), first + second);
  const float ahead = std::clamp((span * span + first * first - second * second) / (2 * span), -first, first);
  const Vec3 aside = Normalized(ProjectOnPlane(bendTowards, along)) * std::sqrt(first * first - ahead * ahead);

  const Quat upperBefore = upper.LocalRotation(), middleBefore = middle.LocalRotation();
  const Quat upperSwing = Swing(knee - start, start + along * ahead + aside - start);
  const Quat upperTurned = upperSwing * upper.Rotation();
  const Vec3 kneeTurned = start + upperSwing * (knee - start), tipTurned = start + upperSwing * (tip - start);
  const Quat middleTurned = Swing(tipTurned - kneeTurned, goal - kneeTurned) * upperSwing * middle.Rotation();

  const Quat above = upper.Rotation() * glm::conjugate(upperBefore);
  const Quat upperLocal = glm::conjugate(above) * upperTurned, middleLocal = glm::conjugate(upperTurned) * middleTurned;
  upper.SetLocalRotation(amount >= 1 ? upperLocal : Slerp(upperBefore, upperLocal, amount));
  middle.SetLocalRotation(amount >= 1 ? middleLocal : Slerp(middleBefore, middleLocal, amount));
  return above * upper.LocalRotation() * middle.LocalRotation();
}

}  // namespace engine
