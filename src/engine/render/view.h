#pragma once

#include "engine/camera/frustum.h"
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

/// Whether a thing is drawn with its coarse mesh, as it is while far off through the lens. It keeps to that until
/// it is a little nearer again, so that nothing flickers between the two.
class FarOff {
 public:
  /// `at` is the thing's point that counts, in the world.
  bool Update(const View& view, Vec3 at);

 private:
  bool farOff_ = false;
};

}  // namespace engine
