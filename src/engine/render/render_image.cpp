/*
 * Paints the world through the object's own camera into a multisampled target, then copies that
 * into a flat one whose texture it returns. Both targets and the painter are made at the first
 * Draw and kept for later ones, so the next call draws over the picture returned before.
 */
#include "engine/render/render_image.h"

#include "engine/camera/camera.h"
#include "engine/content/schema.h"
#include "engine/render/world/world_painter.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

const Registered<RenderImage> registered;

}  // namespace

struct RenderImage::Pictures {
  WorldPainter painter{WorldPainter::Purpose::Portrait};
  std::optional<gl::RenderTarget> smooth;
  std::optional<gl::RenderTarget> finished;
};

void RenderImage::Describe(Schema<RenderImage>& schema) { schema.Fields<&RenderImage::toSun_>(); }

RenderImage::RenderImage() = default;

// Defined here because deleting Pictures needs its full definition, which the header lacks.
RenderImage::~RenderImage() = default;

const gl::Texture& RenderImage::Draw(glm::ivec2 pixels) {
  using gl::RenderTarget;
  if (!pictures_) pictures_ = std::make_unique<Pictures>();
  // A height of zero would otherwise divide by zero in the aspect ratio below.
  pixels = glm::max(pixels, 1);

  const View view = View::Of(*GetComponent<Camera>(), 1.0f * pixels.x / pixels.y);
  const Frustum frustum(view.WorldToClip());
  Stage stage(SceneManager::World(), view, Detail::Fine, &frustum);
  // Turned with the object, so the light stays put in the picture when the camera turns.
  stage.daylight = {.toSun = Object().TransformDirection(toSun_)};
  stage.lamps.clear();
  {
    const RenderTarget::Scope scope(RenderTarget::Fit(pictures_->smooth, pixels, RenderTarget::Kind::Multisampled));
    gl::Clear(kClear);
    pictures_->painter.Draw(stage, view, Graphics::GetQuality());
  }
  // The first scope has ended by now, and CopyOut writes into the target that this one sets.
  const RenderTarget::Scope scope(RenderTarget::Fit(pictures_->finished, pixels, RenderTarget::Kind::Flat));
  pictures_->smooth->CopyOut();              // NOLINT(bugprone-unchecked-optional-access): Fit has made it
  return pictures_->finished->GetTexture();  // NOLINT(bugprone-unchecked-optional-access): Fit has made it
}

}  // namespace engine
