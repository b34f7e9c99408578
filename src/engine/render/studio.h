#pragma once

#include "engine/base/math/bounds.h"
#include "engine/render/gl/render_target.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// How a subject is seen. It fills the picture whatever its size.
struct Shot {
  glm::ivec2 pixels{256};
  float yaw = 25;  ///< Of the camera round the subject: 0 faces its front, which is towards +z.
  float pitch = 18;
  float fromHeight = 0;  ///< Frames only what is above this fraction of its height.
  float margin = 0.04f;  ///< A fraction of the picture, on each side.
  bool groundShadow = false;
  Bounds framed;  ///< What fills the picture instead, if it is not empty.
};

/// Well-lit pictures of one thing on a transparent background. Only while drawing, where they may be made at any time:
/// the target and gl::State are kept, but not the program in use or the bound textures.
class Studio {
 public:
  /// A sleeping object that shows the model or template of that name.
  static std::unique_ptr<SceneObject> BuildSubject(const std::string& contentName);

  /// The box round what a subject shows.
  static Bounds Measure(SceneObject& subject);

  /// The subject may be asleep, and may have been posed.
  static gl::RenderTarget Photograph(SceneObject& subject, const Shot& shot);

  /// The part of the subject that lies in `area`, without perspective and with +z at the top.
  static gl::RenderTarget PhotographFromAbove(SceneObject& subject, const Bounds& area, float pixelsPerMetre);

  /// A model or template, photographed once a run for each way of seeing it. The bottom is at v = 0.
  static const gl::Texture& Icon(const std::string& contentName, const Shot& shot = {});
};

}  // namespace engine
