/*
 * Picks the program that suits a thing's painting, lighting and shadow taps, builds it at first
 * use, and feeds it its uniforms. The public methods choose a Paint; lit ones then pass through
 * UseLitVariant and UseLit, unlit ones through UseUnlit, and both kinds get their program from
 * UseVariant. Programs are shared by all instances, while an instance keeps the view, the light
 * and the lamps chosen at its construction. The program stays in use for the draw that follows, so
 * a thing must be drawn before the next one is readied.
 */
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

// Must match the length of the lamp arrays in kLight.
constexpr std::size_t kMostLamps = 4;
constexpr float kCharacterRim = 0.55f;
constexpr float kPropRim = 0.3f;
constexpr float kStillRim = 0.12f;

// Nothing here sets the sampler `sprites`, and GLSL samplers start at unit 0, so kSpriteUnit must
// stay first.
enum Unit { kSpriteUnit, kShadowUnit, kContactUnit };

/// How a variant paints before it lights: plainly, with one of a family of bodies that the uniform `pattern` picks,
/// with the particles' sprites, or as the shadow catcher. A software rasteriser runs every body of a family for each
/// pixel, but a program costs it a megabyte or more however short it is, and a level may show a dozen patterns.
enum class Painting { Plain, Floors, Uprights, Motifs, Sprites, ShadowCatcher };

struct Paint {
  Painting painting = Painting::Plain;
  int pick = 0;  ///< Of the family's bodies.
};

Paint PaintOf(Pattern pattern) {
  if (pattern == Pattern::None) return {};
  return {IsFloor(pattern) ? Painting::Floors : Painting::Uprights, static_cast<int>(pattern)};
}

Paint PaintOf(Motif motif) { return motif == Motif::None ? Paint{} : Paint{Painting::Motifs, static_cast<int>(motif)}; }

/// What the shader's text knows each painting by, in the order of Painting.
constexpr std::string_view kDefines[] = {"#define None\n",    "#define Floor\n",        "", "",
                                         "#define Sprites\n", "#define ShadowCatcher\n"};
// ShadowCatcher is 5 and there are six texts. A painting added before it without a text fails
// here; one added after it would not.
static_assert(std::size(kDefines) == static_cast<std::size_t>(Painting::ShadowCatcher) + 1);

/// `Patterned`, which returns what the tinted colour shows as.
std::string PatternedOf(Painting painting) {
  std::string bodies;
  const auto add = [&](auto pick, const char* body) {
    bodies += fmt::format("  if (pattern == {}) {{{}\n  }}\n", static_cast<int>(pick), body);
  };
  // The numbers written into the shader are the enum's own values, which PaintOf also hands out as
  // `pick`, so the two agree without a table.
  for (const auto& [pattern, body] : glsl::kPatternBodies) {
    if ((painting == Painting::Floors && IsFloor(pattern)) || (painting == Painting::Uprights && !IsFloor(pattern))) {
      add(pattern, body);
    }
  }
  if (painting == Painting::Motifs) {
    for (const auto& [motif, body] : glsl::kMotifBodies) add(motif, body);
  }
  // Without bodies there is no `pattern` uniform; such paints have a `pick` of 0, for which
  // UseVariant sets none.
  if (bodies.empty()) return "vec3 Patterned(vec3 base) { return base; }\n";
  return "uniform int pattern;\nvec3 Patterned(vec3 base) {\n" + bodies + "  return base;\n}\n";
}

using VariantKey = std::tuple<Painting, std::string_view, int>;

// Unlit is needed here: the lit part of the vertex text uses names from kLight, which this prelude
// lacks.
struct DepthProgram : gl::Program {
  DepthProgram() : Program(glsl::kSurfaceVertex, "void main() {}", "#define Unlit") {}
};

PerRun<std::map<VariantKey, gl::Program>> programs;
PerRun<DepthProgram> depthProgram;
PerRun<Material> plain;

Vec3 Linear(Color color) { return color.Rgb() * color.Rgb(); }

const gl::Program& UseVariant(Paint paint, std::string_view lighting, int taps = 0) {
  // The key keeps a view of `lighting`, not a copy, so callers must pass text that outlives the
  // map, such as a literal.
  const VariantKey key{paint.painting, lighting, taps};
  auto found = programs->find(key);
  if (found == programs->end()) {
    // A rehearsal whose time is up leaves out the draw that it is for: the slice that draws it builds it, and until
    // then the depth program takes the uniforms.
    if (gl::Rehearsal::IsSpent()) {
      // Nothing is stored under the key, so a later call tries again to build the variant.
      depthProgram->Use();
      return *depthProgram;
    }
    const std::string prelude = fmt::format("{}#define {}\n#define TAPS {}\n{}",
                                            kDefines[static_cast<int>(paint.painting)], lighting, taps, glsl::kLight);
    // Taps of 0 stand for unlit, so a lit variant must ask for at least 1.
    const std::string fragment =
        glsl::kPatternTools + PatternedOf(paint.painting) + (taps ? glsl::kLitFragment : glsl::kUnlitFragment);
    found = programs->try_emplace(key, glsl::kSurfaceVertex, fragment, prelude).first;
  }
  found->second.Use();
  // Patterns of a family share a program, which would otherwise still hold the pick of the last
  // draw.
  if (paint.pick != 0) found->second.Set("pattern", paint.pick);
  return found->second;
}

/// Lit at the vertices, or pixel by pixel close up.
const gl::Program& UseLitVariant(Paint paint, bool closeUp, const SurfaceShader::Light& light) {
  if (closeUp) return UseVariant(paint, "PerPixel", light.closeUpTaps);
  return UseVariant(paint, "PerVertex", paint.painting == Painting::Plain ? 1 : light.patternTaps);
}

void SetMaterial(const gl::Program& program, const Material& material) {
  const Color& second = material.textureColor;
  const bool textured = material.texture != Motif::None;
  program.Set("tint", Vec4(material.color.Rgb(), material.Alpha()));
  program.Set("paint", material.paint.Rgba());
  program.Set("grey", material.grey);
  program.Set("glow", material.glow);
  program.Set("covering", material.additive ? 0.0f : 1.0f);
  // The vertex stage squares the first colour of lit things alone, so the second is squared here
  // under the same condition.
  program.Set("textureColor", Vec4(material.unlit ? second.Rgb() : Linear(second), second.a));
  // A size of 2 scales the mapping by .5, so the motif repeats half as often. Untextured geometry
  // keeps its mapping as it is.
  program.Set("textureMapping",
              textured ? Vec4(Vec2(1 / material.textureSize), material.textureOffset) : Vec4(1, 1, 0, 0));
}

void UseUnlit(const Geometry& geometry, const Material& material, const Mat4& worldToClip, const Mat4& placement) {
  if (geometry.showsSprites) SpriteAtlas::GetTexture().Bind(kSpriteUnit);
  const gl::Program& program =
      UseVariant(geometry.showsSprites ? Paint{Painting::Sprites} : PaintOf(material.texture), "Unlit");
  program.Set("worldToClip", worldToClip);
  program.Set("placement", placement);
  SetMaterial(program, material);
}

}  // namespace

SurfaceShader::SurfaceShader(const View& view, const Light& light)
    : worldToClip_(view.WorldToClip()), eye_(view.Eye()), light_(light) {
  std::vector<const Lamp*> lamps = light.stage->lamps;
  // Half the range is taken off, so a wide lamp outranks a closer small one: range 8 at distance 6
  // gives 2, range 2 at distance 4 gives 3.
  const auto farness = [&](const Lamp* lamp) {
    return glm::distance(lamp->Object().Position(), light.focus) - lamp->range / 2;
  };
  std::ranges::sort(lamps, {}, farness);

  // A lamp dims as it comes close to losing its place, so that none is seen to go out.
  const float limit = lamps.size() > kMostLamps ? farness(lamps[kMostLamps]) : std::numeric_limits<float>::max();
  lamps.resize(std::min(lamps.size(), kMostLamps));
  for (const Lamp* lamp : lamps) {
    // The shader multiplies the squared distance by this, so light ends at the range: for range 5
    // it is .04, and 25 * .04 = 1. The lower bound keeps a range of 0 from dividing by zero.
    lampPlaces_.emplace_back(lamp->Object().Position(), 1 / std::max(lamp->range * lamp->range, 1e-4f));
    // `limit` is the farness of the first lamp left out. If that is 5, a lamp at 4.7 shines at .3
    // and one at 4 or less fully. With four lamps or fewer, none is dimmed.
    lampColors_.emplace_back(Linear(lamp->color) * lamp->intensity * Clamp01(limit - farness(lamp)), 0);
  }
  // Counted before the lists are padded to the shader's array length, so that its loop stops at
  // the real lamps.
  lampCount_ = static_cast<int>(lamps.size());
  lampPlaces_.resize(kMostLamps);
  lampColors_.resize(kMostLamps);
}

void SurfaceShader::Use(const Stage::Item& item, Pattern pattern) const {
  const Material& material = item.Look();
  if (material.unlit) return UseUnlit(*item.geometry, material, worldToClip_, item.placement);
  const float usualRim = item.isPosed ? kCharacterRim : item.renderer->still ? kStillRim : kPropRim;
  // A motif replaces the pattern in the paint, yet the rim below still goes by the pattern. A rim
  // set in the material outranks both.
  const Paint paint = material.texture != Motif::None ? PaintOf(material.texture) : PaintOf(pattern);
  UseLit(UseLitVariant(paint, IsCloseUp(item), light_), material, item.placement,
         material.rim.value_or(pattern == Pattern::None ? usualRim : kStillRim));
}

void SurfaceShader::UseForStills(Pattern pattern) const {
  // A batch has no single distance, so it is never lit as close up. Its vertices are already
  // placed, hence the identity matrix.
  UseLit(UseLitVariant(PaintOf(pattern), false, light_), *plain, Mat4(1), kStillRim);
}

void SurfaceShader::DrawShadowCatcher(Geometry& ground) const {
  // Asking for close up spares the lighting at the vertices, and the catcher's own branch skips it
  // at the pixels.
  UseLit(UseLitVariant({Painting::ShadowCatcher}, true, light_), *plain, Mat4(1), 0);
  for (const Geometry::Run& run : ground.Runs()) ground.Draw(run);
}

void SurfaceShader::DrawFlat(Geometry& geometry, const Mat4& toClip) {
  for (const Geometry::Run& run : geometry.Runs()) {
    UseUnlit(geometry, *plain, toClip, Mat4(1));
    geometry.Draw(run);
  }
}

// The vertex text's other uniforms do not affect the position, so these two suffice.
void SurfaceShader::UseForDepth(const Mat4& worldToClip, const Mat4& placement) {
  const gl::Program& program = *depthProgram;
  program.Use();
  program.Set("worldToClip", worldToClip);
  program.Set("placement", placement);
}

bool SurfaceShader::IsCloseUp(const Stage::Item& item) const {
  // The comparison is strict, so the default distance of 0 turns lighting by pixel off.
  return glm::distance(item.bounds.Center(), eye_) < light_.closeUpDistance;
}

// `program` must already be in use. Colours of light are squared to match the squared surface
// colours, and `toSun` is normalized because LightAt takes its dot product as a cosine.
void SurfaceShader::UseLit(const gl::Program& program, const Material& material, const Mat4& placement,
                           float rim) const {
  const Daylight& daylight = light_.stage->daylight;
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
  program.Set("lampCount", lampCount_);
  light_.shadows->Feed(program, kShadowUnit);
  light_.contact->Feed(program, kContactUnit);
}

}  // namespace engine
