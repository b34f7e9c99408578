/*
 * Paints sprites into bitmaps on the CPU, in premultiplied colours. Bake finds the area that the
 * layers touch, picks a pixel size within the limits, and goes through the layers from the bottom
 * up. For each it makes a shader, which Paint calls at the pixel centres, turned into the layer's
 * own unrolled space, and blends the result over what is there. A layer that shows another sprite
 * leads back into Bake, one level deeper.
 */
#include "engine/render/canvas/sprite_baker.h"

#include <thread>

#include "engine/render/canvas/font.h"
#include "engine/render/canvas/silhouette.h"
#include "engine/render/studio.h"

namespace engine {
namespace {

using Shape = SpriteLayer::Shape;

constexpr float kMaxPixels = 560'000;
constexpr float kMaxSide = 2000;
constexpr int kMaxNesting = 8;
constexpr int kPixelsPerThread = 16'384;
constexpr int kMostThreads = 8;

Bitmap Bake(const Sprite& sprite, Vec2 size, float pixelsPerUnit, int nesting);

// Needs premultiplied colours: what is below shows through by the share that `top` leaves open.
Vec4 Over(Vec4 top, Vec4 below) { return top + below * (1 - top.a); }

/// `across` runs from -1 to 1.
Vec4 GradientAt(const SpriteLayer& layer, Vec2 across) {
  const float share = layer.gradient == SpriteLayer::Gradient::Down    ? (1 - across.y) / 2
                      : layer.gradient == SpriteLayer::Gradient::Right ? (1 + across.x) / 2
                                                                       : glm::length(across);
  // With 3 colours a share of 0.75 gives place 1.5, halfway between colours 1 and 2. At the far
  // end `stop` is already the last colour, so the next one is clamped to it. The list must not be
  // empty.
  const float place = Clamp01(share) * (layer.color.size() - 1);
  const auto stop = static_cast<std::size_t>(place);
  const Color next = layer.color[std::min(stop + 1, layer.color.size() - 1)];
  return glm::mix(Premultiplied(layer.color[stop]), Premultiplied(next), place - stop);
}

/// The colour of a shape at each point round the middle of its box.
class ShapeShader {
 public:
  // The face is what remains of the box inside the outline and above the lip: 100 x 60 with
  // outline 3 and lip 4 leaves 94 x 50.
  ShapeShader(const SpriteLayer& layer, Vec2 size, float pixel)
      : layer_(layer), face_(layer, size - 2 * layer.outline - Vec2(0, layer.lip)), pixel_(pixel) {}

  Vec4 operator()(Vec2 point) const {
    // The lip takes its room at the bottom, so the middle of the face lies half a lip above that
    // of the box.
    point.y -= layer_.lip / 2;
    if (layer_.shape == Shape::Rays || layer_.shape == Shape::Glow) return Light(point);

    const float distance = face_.Distance(point);
    const float cover = Cover(distance, layer_.blur);
    const Vec4 face = cover > 0 ? Glossed(GradientAt(layer_, face_.Across(point)), point, distance) : Vec4(0);
    // Surround measures the shape up to twice more, so it is left out where the face covers the
    // whole pixel.
    return cover < 1 ? glm::mix(Surround(point, distance), face, cover) : face;
  }

 private:
  float Cover(float distance, float blur = 0) const {
    // Without blur the edge is a ramp one pixel wide: on the edge a pixel is half covered, and a
    // quarter of a pixel outside it is covered by 0.25. With blur the ramp reaches that far to
    // both sides.
    return blur > 0 ? 1 - glm::smoothstep(-blur, blur, distance) : Clamp01(0.5f - distance / pixel_);
  }

  Vec4 Surround(Vec2 point, float faceDistance) const {
    Vec4 color(0);
    if (layer_.shadow > 0) {
      // Measuring at a point higher up moves the shape down, here by the lip and 0.6 of the
      // shadow. Taking off the outline widens it to the outer edge.
      const float distance = face_.Distance(point + Vec2(0, layer_.lip + layer_.shadow * 0.6f)) - layer_.outline;
      color = Premultiplied(layer_.shadowColor) * Cover(distance, layer_.shadow);
    }
    // The face joined with its copy one lip lower, so that the outline runs round both as one
    // body.
    const float distance =
        layer_.lip > 0 ? std::min(faceDistance, face_.Distance(point + Vec2(0, layer_.lip))) : faceDistance;
    // This fills the whole body and not just its rim; the lip and then the face are laid over it,
    // so the order matters.
    if (layer_.outline > 0) color = Over(Premultiplied(layer_.outlineColor) * Cover(distance - layer_.outline), color);
    if (layer_.lip > 0) color = Over(Premultiplied(layer_.lipColor) * Cover(distance), color);
    return color;
  }

  /// A bright rim, and on a box or a circle a glint, and on a long box a band of light.
  Vec4 Glossed(Vec4 color, Vec2 point, float distance) const {
    if (layer_.gloss <= 0) return color;
    const Vec2 half = face_.HalfSize();
    // Small shapes get finer highlights: the full size holds from a shorter half side of 70, and
    // at 35 it is halved.
    const float scale = std::min(1.0f, std::min(half.x, half.y) / 70);
    const float height = Clamp01((1 + face_.Across(point).y) / 2);
    const auto lighten = [&](float amount) { color = Over(Vec4(amount * layer_.gloss), color); };
    // At full scale the rim covers from 2.5 to 7.5 units inside the edge. The squared height lets
    // it fade quickly towards the bottom.
    lighten(0.65f * height * height * Cover(std::abs(distance + 3 + 2 * scale) - 1 - 1.5f * scale));

    const bool isBox = layer_.shape == Shape::Box;
    const float radius = isBox ? face_.Radius() : half.y;
    // A box whose rounding takes up nearly half its width has no straight stretch for the band.
    if (isBox && radius < half.x * 0.9f) {
      const float band =
          BoxDistance(point - Vec2(0, half.y * 0.42f), {half.x - 16 * scale, half.y * 0.4f}, radius * 0.7f);
      lighten((0.5f * height - 0.16f) * Cover(band));
    }
    if (isBox || layer_.shape == Shape::Circle) {
      const Vec2 glint(-half.x + radius * 0.5f + 11 * scale, half.y - radius * 0.36f - 11 * scale);
      // BoxDistance caps the radius at the shorter half side, so the glint keeps round ends at
      // small scales. Turning the point one way tilts the glint the other.
      lighten(0.85f * Cover(BoxDistance(Apply(unrollGlint_, point - glint), Vec2(14, 7) * scale, 7)));
    }
    return color;
  }

  Vec4 Light(Vec2 point) const {
    const Vec2 across = face_.Across(point);
    const float fade = 1 - glm::length(across);
    // `fade` falls from 1 in the middle to 0 on the ellipse that touches the box, so light never
    // reaches the corners.
    if (fade <= 0) return Vec4(0);
    const Vec4 color = GradientAt(layer_, across);
    if (layer_.shape == Shape::Glow) return color * glm::smoothstep(0.0f, 1.0f, fade);
    // The sine is negative `tips` times per turn, and those sectors are the rays. Scaled by the
    // radius over `tips`, it is close to the distance from a ray's edge, which is what Cover
    // takes.
    const float toEdge = std::sin(std::atan2(across.y, across.x) * layer_.tips) * glm::length(point) / layer_.tips;
    return color * (0.55f * Cover(toEdge, layer_.blur) + 0.45f * fade) * fade;
  }

  const SpriteLayer& layer_;
  Silhouette face_;
  float pixel_;
  Mat3 unrollGlint_ = Compose2D({}, -35);
};

Bitmap Photograph(const SpriteLayer& layer, Vec2 size, float pixel) {
  const Shot shot{glm::clamp(size / pixel, 1.0f, 1024.0f), layer.yaw, layer.pitch, layer.fromHeight};
  const Image photo = Studio::Photograph(*Studio::BuildSubject(layer.model), shot).Read();
  Bitmap bitmap(photo.Size(), Area::Around({}, size));
  for (int y = 0; y < bitmap.size.y; ++y) {
    // Rows are read in reverse, as y runs upwards in a Bitmap and the photo starts at its top.
    for (int x = 0; x < bitmap.size.x; ++x) bitmap.At(x, y) = Vec4(photo.At({x, bitmap.size.y - 1 - y})) / 255.0f;
  }
  return bitmap;
}

/// Pixels fitted into `size`.
Bitmap Fitted(const Image& image, Vec2 size) {
  Bitmap bitmap(image.Size(), Area::Around({}, Contained(Vec2(image.Size()), size)));
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) bitmap.At(x, y) = Vec4(image.At({x, bitmap.size.y - 1 - y})) / 255.0f;
  }
  return bitmap;
}

/// The same for an emoji, a model, pixels or another sprite.
class PictureShader {
 public:
  PictureShader(const SpriteLayer& layer, Vec2 size, float pixel, int nesting)
      : layer_(layer), half_(size / 2.0f), pixel_(pixel) {
    if (layer.sprite) {
      const Vec2 laidOut = layer.sprite->size.value_or(size);
      // A sprite with its own size is laid out at that size and then shrunk or grown as a whole:
      // 200 x 100 in a box of 100 x 100 gets scale 0.5. Without a size it is laid out for this
      // box, at scale 1.
      scale_ = Contained(laidOut, size).x / laidOut.x;
      // Dividing the scale by the pixel size asks for as many pixels as this layer will show.
      picture_ = Bake(*layer.sprite, laidOut, scale_ / pixel, nesting + 1);
    } else if (!layer.model.empty()) {
      picture_ = Photograph(layer, size, pixel);
    } else if (layer.image) {
      picture_ = Fitted(*layer.image, size);
    } else {
      scale_ = std::min(size.x, size.y);
      picture_ = Font::Emoji(DecodeUtf8(layer.emoji)[0]);
    }
  }

  Vec4 operator()(Vec2 point) const {
    // The gradient works as a tint, so plain white leaves the picture as it is.
    const Vec4 color = picture_.Sample(point / scale_, pixel_ / scale_) * GradientAt(layer_, point / half_);
    if (layer_.shadow <= 0 || color.a >= 1) return color;
    const float shade = picture_.Sample((point + Vec2(0, layer_.shadow)) / scale_, pixel_ / scale_).a;
    return Over(color, Premultiplied(layer_.shadowColor) * shade);
  }

 private:
  const SpriteLayer& layer_;
  Vec2 half_;
  float pixel_;
  float scale_ = 1;
  Bitmap picture_;
};

Mat3 PlaceOf(const SpriteLayer& layer, Vec2 spriteSize) {
  return Compose2D(layer.BoxIn(spriteSize).Center(), layer.roll);
}

/// All that a layer may touch.
Area Reach(const SpriteLayer& layer, Vec2 spriteSize) {
  const Vec2 size = layer.BoxIn(spriteSize).Size();
  // A nested sprite may spill out of its box with a shadow of its own. This allows for 15% of the
  // shorter side, and what goes further is cut off by Paint.
  const float nestedSpill = layer.sprite ? std::min(size.x, size.y) * 0.15f : 0;
  Area reach = Area::Around({}, size).Grown(layer.blur + layer.shadow + nestedSpill);
  reach.min.y -= layer.shadow * 0.6f;
  return reach.Transformed(PlaceOf(layer, spriteSize));
}

/// Calls `paintRow` for each row, from several threads when there are enough pixels that a panel would otherwise keep
/// a frame waiting. Each row is left to one thread.
void ForEachRow(int first, int end, int width, const std::function<void(int)>& paintRow) {
  // hardware_concurrency may return 0 when the number is unknown.
  const int cores = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
  // 256 x 256 pixels make 4 threads, if there are as many cores. An empty range gives 1, whose
  // loop then does nothing.
  const int threads = std::clamp((end - first) * width / kPixelsPerThread, 1, std::min(kMostThreads, cores));
  std::vector<std::jthread> helpers;
  for (int thread = 1; thread < threads; ++thread) {
    helpers.emplace_back([&, thread] {
      // Rows are dealt out in turn, so that costly stretches are shared between the threads. An
      // exception that leaves `paintRow` here would end the program.
      for (int y = first + thread; y < end; y += threads) paintRow(y);
    });
  }
  // The caller paints its own share, and then the jthreads join as `helpers` goes out of scope, so
  // all rows are done on return.
  for (int y = first; y < end; y += threads) paintRow(y);
}

/// `shader` is called from several threads at once.
void Paint(Bitmap& bitmap, const SpriteLayer& layer, Vec2 spriteSize, const auto& shader) {
  const Vec2 pixel = bitmap.area.Size() / Vec2(bitmap.size);
  const Area reach = Reach(layer, spriteSize);
  // The cast cuts off the fraction, so a pixel or more is added on both sides for soft edges
  // before clamping to the bitmap.
  const glm::ivec2 first = glm::max(glm::ivec2((reach.min - bitmap.area.min) / pixel) - 1, 0);
  const glm::ivec2 end = glm::min(glm::ivec2((reach.max - bitmap.area.min) / pixel) + 2, bitmap.size);
  const Mat3 toLayer = glm::inverse(PlaceOf(layer, spriteSize));
  ForEachRow(first.y, end.y, end.x - first.x, [&](int y) {
    for (int x = first.x; x < end.x; ++x) {
      bitmap.Blend(x, y, shader(Apply(toLayer, bitmap.area.min + (Vec2(x, y) + 0.5f) * pixel)));
    }
  });
}

Bitmap Bake(const Sprite& sprite, Vec2 size, float pixelsPerUnit, int nesting) {
  // Ends the descent for a sprite that contains itself; the innermost one is simply empty.
  if (nesting > kMaxNesting) return {};
  Area area = Area::Around({}, size);
  for (const SpriteLayer* layer : sprite.AllLayers()) area = area.Union(Reach(*layer, size));

  const Vec2 span = area.Size();
  // The coarsest of three pixel sizes wins. For 1000 x 1000 units at 1 pixel per unit, the area
  // limit asks for about 1.34 units per pixel, which beats 1 and 0.5.
  const float pixel =
      std::max({1 / pixelsPerUnit, std::sqrt(span.x * span.y / kMaxPixels), std::max(span.x, span.y) / kMaxSide});
  // Edges are moved out to whole pixels counted from the origin, plus one more as an empty border.
  const Vec2 low = glm::floor(area.min / pixel) - 1.0f;
  const Vec2 high = glm::ceil(area.max / pixel) + 1.0f;
  Bitmap bitmap(high - low, {low * pixel, high * pixel});
  for (const SpriteLayer* layer : sprite.AllLayers()) {
    const Area box = layer->BoxIn(size);
    // Insets can use up the box, and the shaders divide by its size.
    if (box.IsEmpty()) continue;
    if (layer->IsPicture()) {
      Paint(bitmap, *layer, size, PictureShader(*layer, box.Size(), pixel, nesting));
    } else {
      Paint(bitmap, *layer, size, ShapeShader(*layer, box.Size(), pixel));
    }
  }
  return bitmap;
}

}  // namespace

Bitmap BakeSprite(const Sprite& sprite, Vec2 size, float pixelsPerUnit) { return Bake(sprite, size, pixelsPerUnit, 0); }

}  // namespace engine
