#include "engine/render/graphics.h"

#include "engine/base/clock.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/camera/camera.h"
#include "engine/render/canvas/quad_batch.h"
#include "engine/render/gl/api.h"
#include "engine/render/world/stand_ins.h"
#include "engine/render/world/washes.h"
#include "engine/render/world/world_painter.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

using gl::RenderTarget;

constexpr Color kSideBars = Color::FromHex(0x24123F);
/// What the rehearsals may take of a frame. A wait ends only with a frame and the loading bar moves once a frame, and a
/// shader that is begun as the time runs out may take 0.2 s to build: the shorter the slice, the fewer frames build
/// two.
constexpr auto kRehearsalSlice = std::chrono::milliseconds(25);

/// Draws the screen, without side bars, into a target of its own.
class ScreenPainter {
 public:
  const RenderTarget& Draw(glm::ivec2 pixels, Quality quality) {
    const RenderTarget::Scope scope(RenderTarget::Fit(screen_, pixels, RenderTarget::Kind::Deep));
    if (const Ref<Camera> camera = Camera::Main()) {
      const View view = View::Of(*camera, Screen::Aspect());
      DrawView(world_, Stage(SceneManager::World(), view, DetailOf(quality)), view, quality);
    } else {
      gl::Clear(Daylight().backgroundBottom);
      if (Graphics::IsRehearsing()) RehearseStandIns(quality);
    }
    Graphics::DrawingOverlay.Raise(pixels);
    return *screen_;  // NOLINT(bugprone-unchecked-optional-access): Fit has made it
  }

  /// Lays the drawn screen into the window's viewport, pixel for pixel, with the canvas's own program: a blit would
  /// have the software rasteriser build shaders of its own first, some 40 ms of the first picture.
  void Show(const PixelRect& viewport) {
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    gl::State{.blend = gl::State::Blend::Replace}.Apply();
    constexpr glm::mat3x4 kClipOfArea(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1);
    gl::Texture& picture = screen_->GetTexture();  // NOLINT(bugprone-unchecked-optional-access): Draw has made it
    picture.MakeSharp();
    show_.Add({&picture, {Vec2(0), Vec2(1)}, {Vec2(-1), Vec2(1)}}, Vec4(1), {}, kClipOfArea);
    const gl::DrawCount before = gl::DrawCount::Current();  // The copy is not part of what the picture costs.
    show_.Flush();
    gl::DrawCount::Current() = before;
    gl::State().Apply();
  }

 private:
  /// With no world to show, into one pixel: what stands in for a level, so that the shaders of the first level are
  /// built while the screens before it wait. Its painter is its own, which draws all of it anew in each frame.
  void RehearseStandIns(Quality quality) {
    const gl::Rehearsal rehearsal;
    if (!standIns_) standIns_.emplace();
    WorldPainter painter(WorldPainter::Purpose::Level);
    DrawView(painter, standIns_->MakeStage(DetailOf(quality)), standIns_->GetView(), quality);
  }

  void DrawView(WorldPainter& painter, const Stage& stage, const View& view, Quality quality) {
    if (quality == Quality::Full) {
      {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): Draw has made it
        const RenderTarget::Scope scope(RenderTarget::Fit(smooth_, screen_->Size(), RenderTarget::Kind::Multisampled));
        DrawWorld(painter, stage, view, quality);
      }
      smooth_->CopyOut();  // NOLINT(bugprone-unchecked-optional-access): Fit has made it
    } else {
      DrawWorld(painter, stage, view, quality);
    }
    DrawVignettes(stage);
  }

  static void DrawWorld(WorldPainter& painter, const Stage& stage, const View& view, Quality quality) {
    gl::Clear(stage.daylight.backgroundBottom);
    painter.Draw(stage, view, quality);
    if (Graphics::IsRehearsing()) painter.Rehearse(stage, view, quality);
    gl::Flush();  // Shaded while the overlay is laid out.
    Graphics::DrawingWorld.Raise(view);
  }

  void DrawVignettes(const Stage& stage) {
    vignettes_.Clear();
    if (stage.daylight.corners.a > 0) AddVignette(vignettes_, stage.daylight.corners, 0.75f, 1.5f);
    for (const Vignette* vignette : stage.vignettes) {
      const float strength = std::sqrt(Clamp01(vignette->falloff));
      if (strength == 0) continue;
      AddVignette(vignettes_, vignette->color.WithAlpha(vignette->color.a * strength), Lerp(1.0f, 0.45f, strength),
                  Lerp(1.6f, 1.3f, strength));
    }
    gl::State().Apply();
    SurfaceShader::DrawFlat(vignettes_, Mat4(1));
  }

  WorldPainter world_{WorldPainter::Purpose::Level};
  std::optional<StandIns> standIns_;
  Geometry vignettes_;
  std::optional<RenderTarget> smooth_;
  std::optional<RenderTarget> screen_;
  QuadBatch show_;
};

PerRun<std::optional<Quality>> chosenQuality;
PerRun<ScreenPainter> screenPainter;
PerRun<bool> rehearsalDue;
PerRun<long> lastDrawn(-2);  ///< The frame.
PerRun<bool> rehearsing;

/// Whether this frame or the one before was drawn, as they all are while the game shows in a window.
bool FramesAreDrawn() { return *lastDrawn >= Clock::FrameCount() - 1; }

}  // namespace

Quality Graphics::GetQuality() {
  if (!*chosenQuality) *chosenQuality = gl::IsSoftwareRasteriser() ? Quality::Fast : Quality::Full;
  return **chosenQuality;  // NOLINT(bugprone-unchecked-optional-access): chosen just above
}

void Graphics::SetQuality(std::optional<Quality> quality) { *chosenQuality = quality; }

std::optional<Quality> Graphics::KnownQuality() { return *chosenQuality; }

void Graphics::DrawFrame() {
  const PixelRect viewport = Screen::Viewport();
  *rehearsing = std::exchange(*rehearsalDue, false);
  // Slices are for frames drawn one after another, in which something may wait for the rehearsal: the first frame
  // after frames that were not drawn, such as a level's loading under the driver, rehearses all at once.
  std::optional<gl::RehearsalSlice> slice;
  if (*rehearsing && FramesAreDrawn()) slice.emplace(kRehearsalSlice);
  *lastDrawn = Clock::FrameCount();
  const RenderTarget& screen = screenPainter->Draw({viewport.width, viewport.height}, GetQuality());
  *rehearsalDue = *rehearsalDue || (slice && slice->LeftOff());  // The next frame goes on with it.
  slice.reset();
  *rehearsing = false;
  if (screen.Size() != Screen::WindowPixels()) gl::Clear(kSideBars);
  screenPainter->Show(viewport);
  gl::Program::ReleaseCompiler();  // Shaders are compiled beneath a loading screen or in a rehearsal, and seldom after.
}

void Graphics::Rehearse() {
  *rehearsalDue = true;
  gl::RehearsalSlice::StartAnew();
}

bool Graphics::IsRehearsing() { return *rehearsing; }

bool Graphics::HasRehearsalToGo() { return *rehearsalDue && FramesAreDrawn(); }

Image Graphics::Screenshot() {
  const RenderTarget window(Screen::WindowPixels(), RenderTarget::Kind::Flat);
  const RenderTarget::Scope scope(window);
  DrawFrame();
  return window.Read();
}

}  // namespace engine
