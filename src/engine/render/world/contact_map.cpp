#include "engine/render/world/contact_map.h"

#include <bit>

#include "engine/base/lifetime/per_run.h"

namespace engine {
namespace {

constexpr float kPixelsPerMetre = 24;
constexpr int kMostPixels = 512;
constexpr float kHighest = 0.8f;  // What is higher above the floor does not darken it.

constexpr const char* kUndersideVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 facing;
uniform mat4 placement;
uniform vec4 mapping;
out float height, upward;

void main() {
  vec3 world = (placement * vec4(position, 1)).xyz;
  height = world.y;
  upward = (mat3(placement) * facing).y;
  gl_Position = vec4((world.xz * mapping.xy + mapping.zw) * 2. - 1., 0, 1);
})";

// Red is for what nearly touches the floor, green also for what hangs over it.
constexpr const char* kUndersideFragment = R"(
in float height, upward;
out vec4 pixel;

void main() {
  pixel = vec4(1. - smoothstep(vec2(.08, .2), vec2(.25, .8), vec2(height)), 0, 1) * step(-.015, height) * step(upward, .1);
})";

constexpr const char* kBlurVertex = R"(
layout(location = 0) in vec3 position;
out vec2 uv;

void main() {
  uv = position.xy;
  gl_Position = vec4(uv * 2. - 1., 0, 1);
})";

// Red spreads a little and green far. The second pass adds them up.
constexpr const char* kBlurFragment = R"(
in vec2 uv;
uniform sampler2D source;
uniform vec2 stride;
uniform int reach;
out vec4 pixel;

void main() {
  vec2 sum = vec2(0), total = vec2(0);
  for (int i = -reach; i <= reach; ++i) {
    vec2 weight = exp(-float(i * i) / vec2(2.5, 18));
    sum += texture(source, uv + stride * float(i)).rg * weight;
    total += weight;
  }
  sum /= total;
  // A lookup beyond the map lands on its outermost texels, so they stay empty: else what stands at the edge of the
  // map would darken the floor in a stripe from there to the horizon.
  vec2 texel = 1. / vec2(textureSize(source, 0));
  vec2 inside = step(texel, uv) * step(uv, 1. - texel);
  pixel = stride.y == 0. ? vec4(sum, 0, 1) : vec4(dot(min(sum * 1.6, 1.), vec2(.42, .5)) * inside.x * inside.y);
})";

constexpr float kBlurStride = 0.055f;  // Metres.
// Lookups on each side. A uniform rather than a constant, so that the loop is not unrolled: a software rasteriser
// builds thirteen lookups in some 0.2 s, and one in a loop in a fraction of that.
constexpr int kBlurReach = 6;

struct Tools {
  gl::Program undersides{kUndersideVertex, kUndersideFragment};
  gl::Program blur{kBlurVertex, kBlurFragment};
  Geometry square;

  Tools() {
    square.AddGrid(1, 1, [](int x, int y) { return Geometry::Point{Vec3(x, y, 0)}; });
  }
};

PerRun<Tools> tools;

void Blur(const gl::RenderTarget& source, const gl::RenderTarget& target, Vec2 stride) {
  const gl::RenderTarget::Scope scope(target);
  gl::State{.blend = gl::State::Blend::Replace}.Apply();
  source.GetTexture().Bind();
  tools->blur.Use();
  tools->blur.Set("stride", stride);
  tools->blur.Set("reach", kBlurReach);
  tools->square.Draw(tools->square.Runs().front());
}

}  // namespace

void ContactMap::Draw(const Items& standing, const Bounds& region, bool spread) {
  nextRegion_ = region;
  const Vec2 metres(region.Size().x, region.Size().z);
  nextMapping_ = {1.0f / metres, -Vec2(region.min.x, region.min.z) / metres};
  nextStride_ = kBlurStride / metres;
  halfBlurred_.reset();
  step_ = Step::Undersides;
  if (standing.empty() || !spread || !map_) Finish(standing);
}

void ContactMap::Finish(const Items& standing) {
  while (step_ != Step::None) Advance(standing);
}

void ContactMap::Advance(const Items& standing) {
  // NOLINTBEGIN(bugprone-unchecked-optional-access): the undersides have made the map being drawn, the first blur its
  // half
  switch (step_) {
    case Step::None:
      return;
    case Step::Undersides: {
      const Vec2 metres(nextRegion_.Size().x, nextRegion_.Size().z);
      // Of sides that are powers of two, so that a software rasteriser builds the surface shader that reads it once
      // for all levels, rather than again for one whose map has sides of another kind.
      const glm::uvec2 wanted = glm::clamp(glm::ivec2(metres * kPixelsPerMetre), 8, kMostPixels);
      const glm::ivec2 pixels =
          standing.empty() ? glm::ivec2(1) : glm::ivec2(std::bit_ceil(wanted.x), std::bit_ceil(wanted.y));
      const gl::RenderTarget::Scope scope(gl::RenderTarget::Fit(next_, pixels, gl::RenderTarget::Kind::Flat));
      gl::Clear(kClear);
      if (!standing.empty()) DrawUndersides(standing, nextRegion_);
      step_ = standing.empty() ? Step::BlurAgain : Step::Blur;
      return;
    }
    case Step::Blur:
      Blur(*next_, gl::RenderTarget::Fit(halfBlurred_, next_->Size(), gl::RenderTarget::Kind::Flat),
           {nextStride_.x, 0});
      step_ = Step::BlurAgain;
      return;
    case Step::BlurAgain:
      if (halfBlurred_) Blur(*halfBlurred_, *next_, {0, nextStride_.y});
      break;
  }
  // NOLINTEND(bugprone-unchecked-optional-access)
  std::swap(map_, next_);
  mapping_ = nextMapping_;
  next_.reset();
  halfBlurred_.reset();
  step_ = Step::None;
}

void ContactMap::Feed(const gl::Program& program, int unit) const {
  map_->GetTexture().Bind(unit);  // NOLINT(bugprone-unchecked-optional-access): drawn before it is fed
  program.Set("contactMap", unit);
  program.Set("contactMapping", mapping_);
}

void ContactMap::DrawUndersides(const Items& standing, const Bounds& region) const {
  gl::State{.blend = gl::State::Blend::Greatest}.Apply();
  const gl::Program& program = tools->undersides;
  program.Use();
  program.Set("mapping", nextMapping_);
  for (const Stage::Item* item : standing) {
    if (item->bounds.min.y > kHighest || item->bounds.max.y < 0.06f) continue;
    const bool onTheMap = item->bounds.min.x <= region.max.x && item->bounds.max.x >= region.min.x &&
                          item->bounds.min.z <= region.max.z && item->bounds.max.z >= region.min.z;
    if (!onTheMap) continue;
    program.Set("placement", item->placement);
    for (const Geometry::Run& run : item->geometry->Runs()) {
      if (!IsFloor(run.pattern) && !run.seeThrough) item->geometry->Draw(run);
    }
  }
}

}  // namespace engine
