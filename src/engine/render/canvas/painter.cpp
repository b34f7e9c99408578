/*
 * Turns sprites, text, textures and camera pictures into patches and adds them to a batch. Sprites
 * and letters are looked up in the atlas under keys that include their density, and are painted
 * there if missing. Fills, shines and clips become half-planes that crop the patches. The
 * placement and canvas set last apply to each call as it is made, not when the batch is drawn.
 * Gathered quads are drawn when the batch is flushed: by the destructor, ahead of a camera's
 * picture and at the end of a rehearsal.
 */
#include "engine/render/canvas/painter.h"

#include "engine/base/lifetime/per_run.h"
#include "engine/render/canvas/font.h"
#include "engine/render/canvas/quad_batch.h"
#include "engine/render/canvas/sprite_baker.h"
#include "engine/render/gl/state.h"
#include "engine/render/render_image.h"

namespace engine {
namespace {

using Fill = SpriteStyle::Fill;
using Cuts = std::vector<Cut>;

constexpr float kSpill = 60;     ///< How far shadows and outlines may reach out of their rectangle.
const Vec2 kSliceMiddle{8, 96};  ///< What is kept of a skin's middle: more of its height, for the gradient.
constexpr float kFattening = 0.028f;
constexpr float kBoldFattening = 0.045f;
constexpr float kOutlineDrop = 0.64f;  ///< As a share of its width.
constexpr float kItalicSlant = 0.2f;
/// Fainter than this, nothing would reach the screen's eight bits of colour: such a thing is neither painted nor drawn.
constexpr float kUnseen = 0.5f / 255;

/// White textures for rehearsing: one with sides of powers of two, smoothed as photographs of models are, and one with
/// others, as a camera's pictures have. A software rasteriser builds a shader anew for each of those kinds.
struct Rehearsed {
  static constexpr std::array<std::uint32_t, 9> kPixels{~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
  gl::Texture mipmapped{glm::ivec2(2), gl::Texture::Format::Rgba, kPixels.data()};
  gl::Texture plain{glm::ivec2(3), gl::Texture::Format::Rgba, kPixels.data()};
  Rehearsed() { mipmapped.MakeMipmaps(); }
};

PerRun<Atlas> atlas;
PerRun<Rehearsed> rehearsed;
PerRun<QuadBatch> batch;
PerRun<int> spritesPainted;

std::uint64_t Whole(float value) { return std::llround(value); }

// A cut (a, b, c) keeps the points where a * x + b * y + c is at least 0: a left edge at 3 gives
// (1, 0, -3), which keeps x from 3 up.
Cuts CutsAround(const Area& area) {
  return {{1, 0, -area.min.x}, {0, 1, -area.min.y}, {-1, 0, area.max.x}, {0, -1, area.max.y}};
}

Cut CutAt(Vec2 point, Vec2 keptSide) { return {keptSide, -glm::dot(keptSide, point)}; }

Cuts Joined(Cuts cuts, const Cuts& more) {
  cuts.insert(cuts.end(), more.begin(), more.end());
  return cuts;
}

/// The convex pieces that a fill leaves.
std::vector<Cuts> FilledPieces(const Area& area, Fill fill, float amount) {
  // One piece without cuts, not an empty list, which would draw nothing.
  if (amount >= 1) return {Cuts()};
  if (fill == Fill::Right) return {{CutAt(area.At(Vec2(amount)), {-1, 0})}};
  if (fill == Fill::Left) return {{CutAt(area.At(Vec2(1 - amount)), {1, 0})}};
  if (fill == Fill::Up) return {{CutAt(area.At(Vec2(amount)), {0, -1})}};
  if (fill == Fill::Down) return {{CutAt(area.At(Vec2(1 - amount)), {0, 1})}};
  const float side = fill == Fill::Clockwise ? 1 : -1;
  const Cut firstHalf = CutAt(area.Center(), {side, 0});
  // The hand turns from the top: clockwise at 0.25 its kept side is straight up, which leaves the
  // upper right quarter.
  const Cut hand = CutAt(area.Center(), {-side * Cos(amount * 360), Sin(amount * 360)});
  if (amount <= 0.5f) return {{firstHalf, hand}};
  // Past half a turn the sector is no longer convex and cuts alone cannot describe it, so it
  // becomes a full half and a second piece up to the hand.
  return {{firstHalf}, {-firstHalf, hand}};
}

/// Slanted bands, each inside the last, that add up to a soft streak.
std::vector<Cuts> ShineBands(const Area& area, float progress) {
  const Vec2 way(Cos(-25), Sin(-25));
  const float width = std::min(area.Size().x, area.Size().y) * 0.22f;
  // Half the area's extent along `way`, plus the band's half width, so that at progress 0 and 1
  // the streak lies just outside.
  const float reach = glm::dot(glm::abs(way), area.Size()) / 2 + width;
  const Vec2 middle = area.Center() + way * reach * (2 * progress - 1);
  std::vector<Cuts> bands;
  for (const float share : {1.0f, 0.8f, 0.6f, 0.4f}) {
    bands.push_back({CutAt(middle - way * width * share, way), CutAt(middle + way * width * share, -way)});
  }
  return bands;
}

/// Spreads a patch that was painted at a smaller size over `area`, by stretching its middle.
void AppendSlices(const Patch& whole, Vec2 painted, float border, const Area& area, std::vector<Patch>& patches) {
  // With 48 painted for a width of 148 and a border of 20, `extra` is 50 and `inner` 4: lines at
  // -4 and 4 move to -54 and 54, so the borders keep their width and the middle takes up the rest.
  const Vec2 extra = (area.Size() - painted) / 2.0f;
  const Vec2 inner = glm::max(painted / 2.0f - border, 0.0f);
  const std::array<Vec2, 4> lines{whole.area.min, -inner, inner, whole.area.max};
  const auto place = [&](int x, int y) {
    return area.Center() + Vec2(lines[x].x + (x < 2 ? -extra.x : extra.x), lines[y].y + (y < 2 ? -extra.y : extra.y));
  };
  const auto uv = [&](int x, int y) {
    return whole.uv.At((Vec2(lines[x].x, lines[y].y) - whole.area.min) / whole.area.Size());
  };
  // A step of 3 spans the axis with a single slice, where there is no middle to stretch or hardly
  // anything to gain.
  const glm::ivec2 step(inner.x > 0 && extra.x > 1 ? 1 : 3, inner.y > 0 && extra.y > 1 ? 1 : 3);
  for (int y = 0; y < 3; y += step.y) {
    for (int x = 0; x < 3; x += step.x) {
      patches.push_back(
          {whole.texture, {uv(x, y), uv(x + step.x, y + step.y)}, {place(x, y), place(x + step.x, y + step.y)}});
    }
  }
}

/// From a glyph's own units, round its origin, to those of the text.
Mat3 PlaceOf(const TextGlyph& glyph, float arc) {
  // Matrices are given by columns, so this adds a fifth of the height to x and leans the top to
  // the right.
  const Mat3 slant(1, 0, 0, glyph.italic ? kItalicSlant : 0, 1, 0, 0, 0, 1);
  if (arc == 0) return Compose2D(glyph.origin) * slant;
  // Distance along the circle over its radius is the angle: a glyph whose middle is 10 along a
  // radius of 100 rolls by 0.1 radians, clockwise.
  const float roll = -glm::degrees((glyph.origin.x + glyph.advance / 2) / arc);
  return Compose2D({0, -arc}, roll) * Compose2D({-glyph.advance / 2, arc + glyph.origin.y}) * slant;
}

}  // namespace

int Painter::SpritesPainted() { return *spritesPainted; }

// Trimming may drop pages, so it comes before this painter gathers any patches that point at their
// textures.
Painter::Painter(float screenDensity) : maxDensity_(std::max(screenDensity, 1.0f)) { atlas->Trim(); }

Painter::~Painter() {
  if (batch.Exists()) batch->Flush();
}

void Painter::SetCanvas(const Mat4& canvasToClip, float pixelsPerUnit) {
  canvasToClip_ = canvasToClip;
  pixelsPerUnit_ = pixelsPerUnit;
}

bool Painter::Sees(const Area& area) const {
  return placement_.alpha > kUnseen && area.Grown(kSpill).Transformed(placement_.transform).Overlaps(placement_.clip);
}

float Painter::Density(float scale) const {
  const Mat3& transform = placement_.transform;
  // The longer of the two transformed axes decides, so that uneven scaling does not blur either.
  const float shown =
      scale * pixelsPerUnit_ * std::max(glm::length(Vec2(transform[0])), glm::length(Vec2(transform[1])));
  // A shown density of 1.3 is painted at about 1.41, and 1.5 at 2. The clamp also catches a scale
  // of zero, whose logarithm is minus infinity.
  return std::clamp(std::exp2(std::ceil(2 * std::log2(shown)) / 2), 0.25f, maxDensity_);
}

void Painter::DrawSprite(const Sprite* sprite, const Area& area, const SpriteStyle& style) {
  // Written as a negation so that a fill amount that is not a number is turned away too.
  if (area.IsEmpty() || !(style.fillAmount > 0) || style.color.a <= 0 || !Sees(area)) return;
  Area covered = area;
  SpriteStyle rest = style;
  if (style.roundEnd && style.fill == Fill::Right) {
    const float length = area.Size().x * Clamp01(style.fillAmount);
    // The skin is not made narrower than its shorter side, which keeps its round ends whole, and
    // the remainder is cut. In an area of 100 by 20, a fill of 0.1 gives a width of 20, half of it
    // shown.
    covered.max.x = area.min.x + std::max(length, std::min(area.Size().x, area.Size().y));
    // The small addition keeps rounding from leaving a full fill just below 1, which would cut it
    // needlessly.
    rest.fillAmount = length / covered.Size().x + 1e-4f;
  }
  std::vector<Patch> patches;
  if (sprite) {
    AppendPatches(*sprite, covered, style.fit, patches);
  } else {
    patches.push_back({.area = covered});
  }
  // A covering sprite reaches past its rectangle and is cropped back to it.
  DrawPatches(patches, covered, rest, style.fit == SpriteStyle::Fit::Cover ? CutsAround(area) : Cuts());
}

void Painter::PaintAhead(const Sprite& sprite, const Area& area, SpriteStyle::Fit fit) {
  if (area.IsEmpty()) return;
  std::vector<Patch> patches;
  // The patches are dropped; what remains is the painting in the atlas. Visibility is not tested,
  // since the sprite has yet to show.
  AppendPatches(sprite, area, fit, patches, Atlas::Use::Ahead);
}

void Painter::AppendPatches(const Sprite& sprite, const Area& area, SpriteStyle::Fit fit, std::vector<Patch>& patches,
                            Atlas::Use use) const {
  // `scale` is the share of the screen's density that the sprite needs.
  const auto find = [&](Vec2 size, float scale) -> const Patch& {
    const auto keyAt = [&](float density) {
      // The density must stay at index 3, the place that Nearest is told to vary. Grey sprites are
      // separate paintings.
      return Atlas::Key{sprite.Serial(), Whole(size.x), Whole(size.y), Whole(density * 1024), placement_.grey};
    };
    float density = Density() * scale;
    if (placement_.moving) {
      if (const Patch* painted = atlas->Nearest(keyAt(density), 3)) return *painted;
      // Nothing has been painted yet, so it is done once at the resting density, which later steps
      // of the movement will find.
      density = Density(placement_.restingScale) * scale;
    }
    const auto paint = [&] {
      ++*spritesPainted;
      Bitmap bitmap = BakeSprite(sprite, size, density);
      if (placement_.grey) {
        // Greying is linear, so it works on premultiplied colour as it is.
        for (Vec4& pixel : bitmap.pixels) pixel = {Greyed(pixel), pixel.a};
      }
      return bitmap;
    };
    return atlas->Find(keyAt(density), paint, use);
  };

  if (sprite.size) {
    Vec2 scale = area.Size() / *sprite.size;
    if (fit == SpriteStyle::Fit::Contain) scale = Vec2(std::min(scale.x, scale.y));
    if (fit == SpriteStyle::Fit::Cover) scale = Vec2(std::max(scale.x, scale.y));
    // Rounded to half octaves to keep the number of paintings small: a scale of 0.6 is painted for
    // 0.71 but still drawn at 0.6.
    const float steppedScale = std::exp2(std::round(2 * std::log2(std::max(scale.x, scale.y))) / 2);
    Patch patch = find(*sprite.size, steppedScale);
    patch.area = patch.area.Transformed(Compose2D(area.Center(), 0, scale));
    patches.push_back(patch);
    return;
  }
  const Vec2 size = glm::max(glm::round(area.Size()), 1.0f);
  const std::optional<float> border = sprite.SliceBorder(size);
  // Skins larger than this share one painting: a border of 20 needs 48 by 136, whatever the area.
  const Vec2 painted = border ? glm::min(size, std::ceil(2 * *border) + kSliceMiddle) : size;
  // A patch without a texture would be drawn as a plain white rectangle, so it is left out.
  if (const Patch& patch = find(painted, 1); patch.texture) {
    AppendSlices(patch, painted, border.value_or(0), area, patches);
  }
}

void Painter::DrawPatches(std::span<const Patch> patches, const Area& area, const SpriteStyle& style,
                          const Cuts& cuts) {
  constexpr float kShineStrength = 0.16f;
  const Vec4 color = Premultiplied(style.color);
  for (const Cuts& piece : FilledPieces(area, style.fill, style.fillAmount)) {
    Emit(patches, color, Joined(cuts, piece));
    if (!style.shine) continue;
    for (const Cuts& band : ShineBands(area, *style.shine)) {
      // With no alpha, a premultiplied colour adds light without covering. The four nested bands
      // add up to 0.64 of the colour in the middle and 0.16 at the rim.
      Emit(patches, Vec4(Vec3(color) * kShineStrength, 0), Joined(Joined(cuts, piece), band));
    }
  }
}

void Painter::DrawTexture(const gl::Texture& texture, const Area& uv, const Area& area, const SpriteStyle& style) {
  const Patch patch{&texture, uv, area};
  DrawPatches({&patch, 1}, area, style, {});
}

void Painter::DrawCamera(RenderImage& camera, const Area& area, const SpriteStyle& style) {
  if (paintingOnly_ || area.IsEmpty() || !Sees(area)) return;
  batch->Flush();  // The camera may paint canvases of its own, and replaces the picture that it drew last.
  const glm::ivec2 pixels = glm::clamp(glm::round(area.Size() * pixelsPerUnit_), 1.0f, 2048.0f);
  DrawTexture(camera.Draw(pixels), {Vec2(0), Vec2(1)}, area, style);
}

void Painter::DrawText(const TextLayout& text, Vec2 center, const TextStyle& style) {
  const Placement whole = placement_;
  // All outlines go down before any letter, so that none covers its neighbour.
  for (const bool outlines : {true, false}) {
    if (outlines && style.outline.a <= 0) continue;
    for (const TextGlyph& glyph : text.glyphs) {
      placement_.transform = whole.transform * Compose2D(center) * PlaceOf(glyph, style.arc);
      // The text's alpha goes into the placement, where it fades outlines and pictures as well.
      // The letter's own colour is therefore made opaque below, or the alpha would count twice.
      placement_.alpha = whole.alpha * style.color.a;
      if (glyph.sprite || Font::IsEmoji(glyph.character)) {
        if (outlines) continue;
        const Ref<Sprite> sprite = glyph.sprite ? glyph.sprite : Sprite::Named(EncodeUtf8({&glyph.character, 1}));
        DrawSprite(sprite.Get(), Area::Around(Vec2(Font::kEmojiSize, Font::kCapHeight) * glyph.size / 2.0f,
                                              Vec2(Font::kEmojiSize * glyph.size)));
      } else if (outlines) {
        DrawLetter(glyph, style.outline, style.outlineWidth, style.outlineWidth * kOutlineDrop);
      } else {
        DrawLetter(glyph, glyph.color.value_or(style.color.WithAlpha(1)), glyph.bold ? kBoldFattening : kFattening, 0);
      }
    }
  }
  placement_ = whole;
}

void Painter::Rehearse() {
  const gl::Rehearsal rehearsal;
  if (gl::Rehearsal::IsSpent()) return;  // Its draws would be left out: what they paint waits for the next slice.
  const Mat4 canvas = canvasToClip_;
  const Placement placement = std::exchange(placement_, {});
  SetCanvas(Mat4(1), pixelsPerUnit_);
  DrawSprite(nullptr, Area::Around(Vec2(0), Vec2(1)), {.color = kWhite});
  DrawLetter({.character = U'o'}, kWhite, kFattening, 0);
  for (const gl::Texture* texture : {&rehearsed->mipmapped, &rehearsed->plain}) {
    DrawTexture(*texture, {Vec2(0), Vec2(1)}, Area::Around(Vec2(0), Vec2(1)), {.color = kWhite});
  }
  // Must happen while `rehearsal` is alive, or the gathered quads would wait for a later flush
  // outside it. The canvas can be restored afterwards, as each quad already holds its clip
  // positions.
  batch->Flush();
  SetCanvas(canvas, pixelsPerUnit_);
  placement_ = placement;
}

void Painter::DrawLetter(const TextGlyph& glyph, Color color, float grown, float drop) {
  const auto keyAt = [&](float density) {
    // Rounded to steps of 4 pixels, so that close sizes share a painting: 18 units at density 1.41
    // make 24 pixels.
    const int pixels = std::clamp<int>(std::lround(glyph.size * density / 4) * 4, 8, 256);
    return Atlas::Key{0, glyph.character, Whole(pixels), Whole(grown * 1024), Whole(drop * 1024)};
  };
  Atlas::Key key = keyAt(Density());
  // Looks near the density shown now, and therefore comes before the key is moved to the resting
  // one.
  const Patch* painted = placement_.moving ? atlas->Nearest(key, 2) : nullptr;
  if (placement_.moving) key = keyAt(Density(placement_.restingScale));
  Patch patch =
      painted ? *painted
              : atlas->Find(key, [&] { return Font::Letter(glyph.character, static_cast<int>(key[2]), grown, drop); });
  patch.area = {patch.area.min * glyph.size, patch.area.max * glyph.size};
  const Vec4 tint = Premultiplied(color);
  // Letters are painted white, so greying their tint is enough and one painting serves both
  // states.
  Emit({&patch, 1}, placement_.grey ? Vec4(Greyed(tint), tint.a) : tint);
}

void Painter::Emit(std::span<const Patch> patches, Vec4 color, Cuts cuts) {
  // Tested this late so that the callers have already painted into the atlas.
  if (paintingOnly_) return;
  if (placement_.clip != Area::Everywhere()) {
    // The clip is in the canvas's units and the patches in their own; a cut times the transform is
    // the same half-plane in the patches' units.
    for (const Cut& cut : CutsAround(placement_.clip)) cuts.push_back(cut * placement_.transform);
  }
  // Flat things have no depth, so the column for z is left out.
  const glm::mat3x4 toClip = glm::mat3x4(canvasToClip_[0], canvasToClip_[1], canvasToClip_[3]) * placement_.transform;
  for (const Patch& patch : patches) batch->Add(patch, color * placement_.alpha, cuts, toClip);
}

}  // namespace engine
