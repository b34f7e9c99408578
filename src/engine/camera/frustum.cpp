/*
 * Tests boxes against six planes taken from a projection matrix.
 */
#include "engine/camera/frustum.h"

#include <algorithm>

namespace engine {

Frustum::Frustum(const Mat4& worldToClip) {
  // A visible point has each coordinate within -w..w, so w + x and w - x are both at least 0.
  // These sums of matrix rows are the planes, facing inward.
  const Mat4 rows = glm::transpose(worldToClip);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[axis * 2] = rows[3] + rows[axis];
    planes_[axis * 2 + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& box) const {
  if (box.IsEmpty()) return false;
  const Vec4 center(box.Center(), 1);
  const Vec3 reach = box.Size() / 2.0f;
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    // The second term is how far the box extends along the plane's normal. Only the sign counts,
    // so the planes need no unit length.
    return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), reach) >= 0;
  });
}

}  // namespace engine
