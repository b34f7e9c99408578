#include "engine/render/world/surface_shader.h"

#include <algorithm>

#include "engine/base/lifetime/per_run.h"
#include "engine/render/effects/sprite_atlas.h"
#include "engine/render/world/contact_map.h"
#include "engine/render/world/patterns_glsl.h"
#include "engine/render/world/shadow_map.h"
#include "engine/render/world/surface_glsl.h"

namespace engine {
namespace {

constexpr std::size_t kMostLamps = 4;
constexpr float kCharacterRim = 0.55f;
constexpr float kPropRim = 0.3f;
constexpr float kStillRim = 0.12f;

enum Unit { kSpriteUnit, kShadowUnit, kContactUnit };

using VariantKey = std::tuple<std::string, std::string_view, int>;

struct DepthProgram : gl::Program {
  DepthProgram() : Program(glsl::kSurfaceVertex, "void main() {}", "#define Unlit") {}
};

PerRun<std::map<VariantKey, gl::Program>> programs;
PerRun<DepthProgram> depthProgram;
PerRun<Material> plain;

Vec3 Linear(Color color) { return color.Rgb() * color.Rgb(); }

std::string VariantOf(Pattern pattern) { return EnumName(pattern) + (IsFloor(pattern) ? "\n#define Floor" : ""); }

const gl::Program& UseVariant(const std::string& pattern, std::string_view lighting, int taps = 0) {
  const VariantKey key{pattern, lighting, taps};
  auto found = programs->find(key);
  if (found == programs->end()) {
    const std::string prelude =
        fmt::format("#define {}\n#define {}\n#define TAPS {}\n{}", pattern, lighting, taps, glsl::kLight);
    const std::string fragment = std::string(glsl::kPatterns) + (taps ? glsl::kLitFragment : glsl::kUnlitFragment);
    found = programs->try_emplace(key, glsl::kSurfaceVertex, fragment, prelude).first;
  }
  found->second.Use();
  return found->second;
}

void SetMaterial(const gl::Program& program, const Material& material) {
  const Color& second = material.textureColor;
  const bool textured = material.texture != Motif::None;
  program.Set("tint", Vec4(material.color.Rgb(), material.Alpha()));
  program.Set("paint", material.paint.Rgba());
  program.Set("grey", material.grey);
  program.Set("glow", material.glow);
  program.Set("covering", material.additive ? 0.0f : 1.0f);
  program.Set("textureColor", Vec4(material.unlit ? second.Rgb() : Linear(second), second.a));
  program.Set("textureMapping",
              textured ? Vec4(Vec2(1 / material.textureSize), material.textureOffset) : Vec4(1, 1, 0, 0));
}

void UseUnlit(const Geometry& geometry, const Material& material, const Mat4& worldToClip, const Mat4& placement) {
  if (geometry.showsSprites) SpriteAtlas::GetTexture().Bind(kSpriteUnit);
  const gl::Program& program = UseVariant(geometry.showsSprites ? "Sprites" : EnumName(material.texture), "Unlit");
  program.Set("worldToClip", worldToClip);
  program.Set("placement", placement);
  SetMaterial(program, material);
}

}  // namespace

SurfaceShader::SurfaceShader(const View& view, const Light& light)
    : worldToClip_(view.WorldToClip()), eye_(view.Eye()), light_(light) {
  std::vector<const Lamp*> lamps = light.stage->lamps;
  const auto farness = [&](const Lamp* lamp) {
    return glm::distance(lamp->Object().Position(), light.focus) - lamp->range / 2;
  };
  std::ranges::sort(lamps, {}, farness);

  // A lamp dims as it comes close to losing its place, so that none is seen to go out.
  const float limit = lamps.size() > kMostLamps ? farness(lamps[kMostLamps]) : std::numeric_limits<float>::max();
  lamps.resize(std::min(lamps.size(), kMostLamps));
  for (const Lamp* lamp : lamps) {
    lampPlaces_.emplace_back(lamp->Object().Position(), 1 / std::max(lamp->range * lamp->range, 1e-4f));
    lampColors_.emplace_back(Linear(lamp->color) * lamp->intensity * Clamp01(limit - farness(lamp)), 0);
  }
  lampPlaces_.resize(kMostLamps);
  lampColors_.resize(kMostLamps);
}

void SurfaceShader::Use(const Stage::Item& item, Pattern pattern) const {
  const Material& material = item.Look();
  if (material.unlit) return UseUnlit(*item.geometry, material, worldToClip_, item.placement);
  const float usualRim = item.isPosed ? kCharacterRim : item.renderer->still ? kStillRim : kPropRim;
  UseLit(material.texture != Motif::None ? EnumName(material.texture) : VariantOf(pattern), material, item.placement,
         material.rim.value_or(pattern == Pattern::None ? usualRim : kStillRim), IsCloseUp(item));
}

void SurfaceShader::UseForStills(Pattern pattern) const {
  UseLit(VariantOf(pattern), *plain, Mat4(1), kStillRim, false);
}

void SurfaceShader::DrawShadowCatcher(Geometry& ground) const {
  UseLit("ShadowCatcher", *plain, Mat4(1), 0, true);
  for (const Geometry::Run& run : ground.Runs()) ground.Draw(run);
}

void SurfaceShader::DrawFlat(Geometry& geometry, const Mat4& toClip) {
  for (const Geometry::Run& run : geometry.Runs()) {
    UseUnlit(geometry, *plain, toClip, Mat4(1));
    geometry.Draw(run);
  }
}

void SurfaceShader::UseForDepth(const Mat4& worldToClip, const Mat4& placement) {
  const gl::Program& program = *depthProgram;
  program.Use();
  program.Set("worldToClip", worldToClip);
  program.Set("placement", placement);
}

bool SurfaceShader::IsCloseUp(const Stage::Item& item) const {
  return glm::distance(item.bounds.Center(), eye_) < light_.closeUpDistance;
}

void SurfaceShader::UseLit(const std::string& variant, const Material& material, const Mat4& placement, float rim,
                           bool closeUp) const {
  const Daylight& daylight = light_.stage->daylight;
  const gl::Program& program = closeUp ? UseVariant(variant, "PerPixel", light_.closeUpTaps)
                                       : UseVariant(variant, "PerVertex", variant == "None" ? 1 : light_.patternTaps);
  SetMaterial(program, material);
  program.Set("rim", rim);
  program.Set("worldToClip", worldToClip_);
  program.Set("placement", placement);
  program.Set("normalPlacement", Mat4(NormalMatrix(placement)));
  program.Set("eye", eye_);
  program.Set("toSun", Normalized(daylight.toSun));
  program.Set("sun", Linear(daylight.sun));
  program.Set("skyLight", Linear(daylight.skyLight));
  program.Set("groundLight", Linear(daylight.groundLight));
  program.Set("lampPlaces", lampPlaces_);
  program.Set("lampColors", lampColors_);
  light_.shadows->Feed(program, kShadowUnit);
  light_.contact->Feed(program, kContactUnit);
}

}  // namespace engine
