#pragma once

#include "engine/scene/transform.h"

namespace engine {

/// Turns the two joints of an arm or leg so that its end comes as near to `goal` as it can, with the elbow or knee
/// pointing `bendTowards`. `amount`, in 0..1, mixes that with the pose it had. Gives the middle joint's rotation in
/// the world, so that the end can be turned without working out the joints above it again.
Quat BendLimb(Transform& upper, Transform& middle, const Transform& end, Vec3 goal, Vec3 bendTowards, float amount);

}  // namespace engine
