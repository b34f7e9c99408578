#pragma once

#include "engine/base/bounds.h"
#include "engine/scene/layers.h"

namespace engine {

class Camera;

/// From where, and through what lens, the world is being drawn.
struct View {
  Mat4 view{1};
  Mat4 projection{1};
  LayerMask layers = LayerMask::All();

  static View Of(const Camera& camera, float aspect);

  Mat4 WorldToClip() const { return projection * view; }
  Vec3 Right() const { return glm::transpose(view)[0]; }
  Vec3 Up() const { return glm::transpose(view)[1]; }
  Vec3 Forward() const { return glm::transpose(view)[2]; }
  Vec3 Eye() const { return -Vec3(view[3]) * glm::mat3(view); }
};

/// The space that a projection shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip);

  /// It may also say yes of a box just outside a corner.
  bool Touches(const Bounds& box) const;

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace engine
