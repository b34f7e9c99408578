#include "engine/render/graphics.h"

#include "engine/base/per_run.h"
#include "engine/render/gl/render_target.h"

namespace engine {
namespace {

constexpr Color kSideBars = Color::FromHex(0x24123F);

PerRun<std::optional<Quality>> chosenQuality;
PerRun<std::optional<gl::RenderTarget>> screenTarget;

}  // namespace

Quality Graphics::GetQuality() {
  if (!*chosenQuality) *chosenQuality = gl::IsSoftwareRasteriser() ? Quality::Fast : Quality::Full;
  return **chosenQuality;
}

void Graphics::SetQuality(std::optional<Quality> quality) { *chosenQuality = quality; }

void Graphics::DrawFrame() {
  const PixelRect viewport = Screen::Viewport();
  const glm::ivec2 pixels(viewport.width, viewport.height);
  const gl::RenderTarget& screen = gl::RenderTarget::Fit(*screenTarget, pixels, gl::RenderTarget::Kind::Deep);
  {
    const gl::RenderTarget::Scope scope(screen);
    gl::Clear(Color::FromHex(0x5C4594));
    DrawingOverlay.Raise(pixels);
  }
  if (pixels != Screen::WindowPixels()) gl::Clear(kSideBars);
  screen.CopyOut({viewport.x, viewport.y});
}

Image Graphics::Screenshot() {
  const gl::RenderTarget window(Screen::WindowPixels(), gl::RenderTarget::Kind::Flat);
  const gl::RenderTarget::Scope scope(window);
  DrawFrame();
  return window.Read();
}

}  // namespace engine
