#pragma once

#include "engine/render/gl/texture.h"
#include "engine/scene/component.h"

namespace engine {

/// Draws what the Camera on its object sees into a picture with a transparent background, for the interface to show.
/// The camera should not fill the screen, and its mask should hold only the subject's layer.
class RenderImage : public Component {
 public:
  static void Describe(Schema<RenderImage>& schema);

  RenderImage();
  ~RenderImage() override;

  /// Draws it as things stand. Only while drawing, like Studio's pictures. The bottom is at v = 0.
  const gl::Texture& Draw(glm::ivec2 pixels);

 private:
  struct Pictures;

  Vec3 toSun_{0.4f, 0.65f, -0.65f};  ///< As the camera sees it. The subject is always in daylight.
  std::unique_ptr<Pictures> pictures_;
};

}  // namespace engine
