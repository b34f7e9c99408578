/*
 * Paints the particle shapes into one square texture at first use and tells where in it each shape
 * lies. For every pixel of a cell, Distance measures how far the point is from the shape's edge
 * and Shade turns that into brightness and opacity. Paint stores the result premultiplied, then
 * halves the image again and again for the mipmaps. CellOf serves both painting and Uv, which
 * keeps the two in step.
 */
#include "engine/render/effects/sprite_atlas.h"

#include "engine/base/lifetime/per_run.h"
#include "engine/base/text/names.h"
#include "engine/render/image.h"

namespace engine {
namespace {

// Sixteen cells, filled row by row in the order of the enum, so the shapes must not outnumber
// them.
constexpr int kCellsASide = 4;
constexpr int kCellPixels = 64;

// Shapes are signed distances, negative inside, of a point in -1..1.

float Disc(Vec2 point, Vec2 center, float radius) { return glm::distance(point, center) - radius; }

float Stroke(Vec2 point, Vec2 from, Vec2 to, float radius) {
  const Vec2 along = to - from;
  // Finds the nearest point on the line, held between its ends, and measures to a disc there. The
  // ends must differ, or this divides by zero.
  return Disc(point, from + along * Clamp01(glm::dot(point - from, along) / glm::dot(along, along)), radius);
}

/// A stroke that narrows from one radius to another.
float Taper(Vec2 point, Vec2 from, float fromRadius, Vec2 to, float toRadius) {
  constexpr int kDiscs = 24;
  // Farther than any distance met within a cell, so the first disc replaces it.
  float nearest = 9;
  for (float i = 0; i <= kDiscs; ++i) {
    nearest = std::min(nearest, Disc(point, Lerp(from, to, i / kDiscs), Lerp(fromRadius, toRadius, i / kDiscs)));
  }
  return nearest;
}

/// Folds the plane so that one spoke, pointing up, stands for `count` of them.
Vec2 Spoke(Vec2 point, int count) {
  const float sector = 360.0f / count;
  // The angle runs clockwise from up. With five spokes, 80 degrees becomes 116, wraps to 44 and
  // ends as 8, its angle from the nearest spoke at 72.
  const float angle = Wrap(glm::degrees(std::atan2(point.x, point.y)) + sector / 2, sector) - sector / 2;
  return Vec2(Sin(angle), Cos(angle)) * glm::length(point);
}

float Distance(ParticleShape sprite, Vec2 p) {
  switch (sprite) {
    case ParticleShape::Star:
      return Taper(Spoke(p, 5), {0, 0}, 0.42f, {0, 0.8f}, 0.1f);
    case ParticleShape::Sparkle:
      // Not a true distance, but zero on the edge. Powers below one bend the sides inwards, which
      // leaves four points at about 0.91 along the axes.
      return (std::pow(std::abs(p.x), 0.55f) + std::pow(std::abs(p.y), 0.55f) - 0.95f) * 0.4f;
    case ParticleShape::Ring:
      return std::abs(glm::length(p) - 0.8f) - 0.08f;
    case ParticleShape::Heart:
      // Mirroring x lets one taper, from the right lobe to the tip, draw both halves.
      return Taper({std::abs(p.x), p.y}, {0.4f, 0.3f}, 0.47f, {0, -0.68f}, 0.1f);
    case ParticleShape::Puff:
      return std::min(Disc(Spoke(p, 6), {0, 0.5f}, 0.38f), Disc(p, {0, 0}, 0.5f));
    case ParticleShape::Confetti:
      // A box with rounded corners, reaching 0.85 sideways and 0.45 up.
      return glm::length(glm::max(glm::abs(p) - Vec2(0.7f, 0.3f), 0.0f)) - 0.15f;
    case ParticleShape::Drop:
      return Taper(p, {0, -0.3f}, 0.56f, {0, 0.8f}, 0.06f);
    case ParticleShape::Flower:
      return std::min(Disc(Spoke(p, 5), {0, 0.54f}, 0.34f), Disc(p, {0, 0}, 0.4f));
    case ParticleShape::Feather:
      // With x mirrored, a disc centred on the far side leaves only what two discs share: a leaf
      // that reaches 0.35 to each side.
      return std::min(Disc({std::abs(p.x), p.y}, {-0.65f, 0.12f}, 1), Stroke(p, {0, 0}, {0, -0.85f}, 0.05f));
    case ParticleShape::Streak:
      return Taper(p, {0, 0.72f}, 0.16f, {0, -0.85f}, 0.03f);
    case ParticleShape::Swirl:
      return std::min({Stroke(p, {-0.55f, -0.5f}, {0.55f, -0.5f}, 0.3f),
                       Stroke(p, {-0.33f, -0.03f}, {0.33f, -0.03f}, 0.27f),
                       Taper(p, {-0.05f, 0.33f}, 0.27f, {0.14f, 0.75f}, 0.06f)});
    case ParticleShape::Note:
      return std::min({Disc(p, {-0.25f, -0.5f}, 0.34f), Stroke(p, {0, -0.5f}, {0, 0.75f}, 0.09f),
                       Stroke(p, {0.04f, 0.72f}, {0.45f, 0.42f}, 0.14f)});
    default:
      return Disc(p, {0, 0}, 0.88f);
  }
}

/// Brightness and opacity.
Vec2 Shade(ParticleShape sprite, Vec2 p) {
  const float distance = Distance(sprite, p);
  // A cell is 2 units wide, so this turns distance into pixels and fades the edge over one of
  // them: half covered on the edge, clear half a pixel outside.
  const float cover = Clamp01(0.5f - distance * kCellPixels / 2);
  switch (sprite) {
    case ParticleShape::Glow:
      return {1, std::pow(Clamp01(1 - glm::length(p) / 0.95f), 1.6f)};
    case ParticleShape::Bubble:
      // Opacity thins from the rim inwards, except for a small highlight at the upper left.
      return {1, cover * std::max(Lerp(1.0f, 0.16f, -distance * 6), Clamp01(-Disc(p, {-0.33f, 0.36f}, 0.18f) * 20))};
    case ParticleShape::Sparkle:
    case ParticleShape::Ring:
    case ParticleShape::Streak:
    case ParticleShape::Confetti:
      return {1, cover};
    default: {
      // Looks at the distance a little below and to the right; where that point falls outside the
      // shape, this one is near the lower edge and darkens.
      const float underside = Clamp01(Distance(sprite, p + Vec2(0.06f, -0.2f)) * 8 + 0.5f);
      const float eye = sprite == ParticleShape::Flower ? Clamp01(-Disc(p, {0, 0}, 0.26f) * 20) : 0;
      return {1 - 0.16f * underside - 0.28f * eye, cover};
    }
  }
}

glm::ivec2 CellOf(ParticleShape sprite) {
  return {static_cast<int>(sprite) % kCellsASide, static_cast<int>(sprite) / kCellsASide};
}

/// Each pixel the mean of four.
Image Halved(const Image& image) {
  Image half(glm::max(image.Size() / 2, 1));
  for (int y = 0; y < half.Size().y; ++y) {
    for (int x = 0; x < half.Size().x; ++x) {
      glm::uvec4 sum(0);
      for (const glm::ivec2& step : {glm::ivec2(0, 0), glm::ivec2(1, 0), glm::ivec2(0, 1), glm::ivec2(1, 1)}) {
        // The clamp repeats the last row or column when a side is a single pixel.
        sum += glm::uvec4(image.At(glm::min(glm::ivec2(x, y) * 2 + step, image.Size() - 1)));
      }
      // Adding 2 rounds to the nearest: a sum of 7 gives 2, not 1.
      half.At({x, y}) = (sum + 2u) / 4u;
    }
  }
  return half;
}

gl::Texture Paint() {
  Image atlas(glm::ivec2(kCellsASide * kCellPixels));
  for (const ParticleShape sprite : EnumValues<ParticleShape>()) {
    for (int i = 0; i < kCellPixels * kCellPixels; ++i) {
      const glm::ivec2 pixel(i % kCellPixels, i / kCellPixels);
      // Samples the middle of the pixel, so the 64 columns run from -0.984 to 0.984.
      const Vec2 shade = Shade(sprite, (Vec2(pixel) + 0.5f) * (2.0f / kCellPixels) - 1.0f);
      atlas.At(CellOf(sprite) * kCellPixels + pixel) = Vec4(Vec3(shade.x), 1) * shade.y * 255.0f;
    }
  }
  gl::Texture texture(atlas.Size(), gl::Texture::Format::Rgba, &atlas.At({0, 0}));
  for (int level = 1; atlas.Size() != glm::ivec2(1); ++level) {
    atlas = Halved(atlas);
    texture.SetMipmap(level, &atlas.At({0, 0}));
  }
  return texture;
}

PerRun<std::optional<gl::Texture>> painted;

}  // namespace

const gl::Texture& SpriteAtlas::GetTexture() {
  if (!*painted) *painted = Paint();
  return **painted;  // NOLINT(bugprone-unchecked-optional-access): painted just above
}

// Heart is number 5, so its cell is (1, 1) and its bottom left corner (0.25, 0.25).
Vec2 SpriteAtlas::Uv(ParticleShape sprite, Vec2 corner) { return (Vec2(CellOf(sprite)) + corner) / float{kCellsASide}; }

}  // namespace engine
