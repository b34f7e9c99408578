/*
 * Draws depth as the sun sees it, into a still map and, when something moves, into a live copy of
 * it. DrawStill must come first, as it sets the matrix and size that DrawMoving and Feed rely on.
 * Feed hands out the live map only while the last DrawMoving had casters.
 */
#include "engine/render/world/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/world/surface_shader.h"

namespace engine {
namespace {

constexpr float kPenumbra = 0.012f;  // Metres.
constexpr float kHeadroom = 6;       // What is that far above the region still casts into it.

}  // namespace

void ShadowMap::DrawStill(const Items& casters, const Bounds& region, Vec3 toSun) {
  // The conjugate undoes the rotation that looks along the sunlight, so this takes the world into
  // the sun's own axes.
  const Mat4 sunView = glm::mat4_cast(glm::conjugate(LookRotation(-toSun)));
  const Bounds seen = region.Transformed(sunView);
  worldToClip_ =
      glm::orthoLH_NO(seen.min.x, seen.max.x, seen.min.y, seen.max.y, seen.min.z - kHeadroom, seen.max.z + kHeadroom) *
      sunView;
  metres_ = seen.Size();
  // The live map matches nothing of the new still one, so the next DrawMoving must copy all of it.
  outdated_ = {0, 0, pixels_, pixels_};

  const gl::RenderTarget::Scope scope(
      gl::RenderTarget::Fit(still_, glm::ivec2(pixels_), gl::RenderTarget::Kind::Shadow));
  gl::Clear(kClear);
  DrawCasters(casters);
}

void ShadowMap::DrawMoving(const Items& casters) {
  anyMoving_ = !casters.empty();
  // The outdated area is kept here, so the next call with casters still wipes what was drawn
  // before.
  if (!anyMoving_) return;
  const gl::RenderTarget::Scope scope(
      gl::RenderTarget::Fit(live_, glm::ivec2(pixels_), gl::RenderTarget::Kind::Shadow));
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the still shadows are drawn first
  still_->CopyOut(outdated_, {outdated_.x, outdated_.y});
  // Only set after the copy, which needs the area of the previous casters to erase them.
  outdated_ = AreaOf(casters);
  DrawCasters(casters);
}

void ShadowMap::Feed(const gl::Program& program, int unit) const {
  // At least one texel wide: 1024 pixels over 20 metres give about 0.02, above the penumbra. The
  // bias grows with it, as wider lookups stray further in depth on a slope.
  const Vec2 blur = glm::max(metres_ / static_cast<float>(pixels_), kPenumbra);
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): drawn before it is fed
  (anyMoving_ ? live_ : still_)->GetTexture().Bind(unit);
  program.Set("shadowMap", unit);
  program.Set("worldToShadow", worldToClip_);
  program.Set("softness", blur / metres_);
  program.Set("shadowBias", 2.2f * std::max(blur.x, blur.y));
}

void ShadowMap::DrawCasters(const Items& casters) const {
  using State = gl::State;
  const Frustum frustum(worldToClip_);
  for (const Stage::Item* item : casters) {
    if (!frustum.Touches(item->bounds)) continue;
    // The border stays empty, since all that lies beyond the map is lit like it.
    State{.blend = State::Blend::Keep,
          .depth = State::Depth::TestAndWrite,
          .sides = Mirrors(item->placement) ? State::Sides::Back : State::Sides::Front,
          .depthBias = 2,
          .scissor = PixelRect{1, 1, pixels_ - 2, pixels_ - 2}}
        .Apply();
    SurfaceShader::UseForDepth(worldToClip_, item->placement);
    for (const Geometry::Run& run : item->geometry->Runs()) {
      if (run.castsShadow) item->geometry->Draw(run);
    }
  }
}

PixelRect ShadowMap::AreaOf(const Items& casters) const {
  Bounds covered;
  for (const Stage::Item* item : casters) covered.Add(item->bounds.Transformed(worldToClip_));
  const auto toPixel = [&](Vec2 clip) { return (glm::clamp(clip, -1.0f, 1.0f) + 1.0f) * (pixels_ / 2.0f); };
  // Rounded outwards so that no touched pixel is missed. With 1024 pixels, clip -0.5 to 0.25
  // covers 256 to 640.
  const glm::ivec2 first = glm::floor(toPixel(covered.min));
  const glm::ivec2 end = glm::ceil(toPixel(covered.max));
  return {first.x, first.y, end.x - first.x, end.y - first.y};
}

}  // namespace engine
