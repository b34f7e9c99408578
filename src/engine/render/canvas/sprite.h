#pragma once

#include <optional>
#include <vector>

#include "engine/content/values.h"
#include "engine/render/canvas/area.h"
#include "engine/render/image.h"

namespace engine {

class Sprite;

/// Room left round something. Content writes one number, [across, up] or [left, bottom, right, top].
struct Sides {
  Vec4 widths{0};

  void Read(const Node& node, ReadContext context);
};

/// One shape, emoji, model or other sprite. Its outline and lip lie inside its box, and its shadow outside.
struct SpriteLayer {
  enum class Shape { Box, Circle, Ring, Star, Triangle, Heart, Ribbon, Polygon, Line, Rays, Glow };
  enum class Gradient { Down, Right, Outward };

  static void Describe(Schema<SpriteLayer>& schema);

  std::optional<Shape> shape;
  std::string emoji;
  std::string model;
  float yaw = 25;  ///< From where a model is seen, as in a Shot.
  float pitch = 18;
  float fromHeight = 0;
  Ref<Sprite> sprite;
  std::shared_ptr<const Image> image;  ///< Pixels that came at run time, shown whole; content cannot write them.

  Vec2 at{0};
  std::optional<Vec2> size;  ///< The whole sprite if left out.
  Sides inset;
  float roll = 0;

  float radius = 0;          ///< Of corners.
  float thickness = 0;       ///< Of a ring or a line. It hollows any other shape.
  int tips = 5;              ///< Of a star or of rays.
  float waist = 0.52f;       ///< How far out a star's notches lie.
  float bend = 0;            ///< How far the ends of a ribbon hang.
  std::vector<Vec2> points;  ///< Of a polygon or a line, from -1 to 1 across the box.

  std::vector<Color> color{kWhite};  ///< Several make a gradient.
  Gradient gradient = Gradient::Down;
  float blur = 0;
  float outline = 0;
  Color outlineColor = kBlack;
  float lip = 0;
  Color lipColor = kBlack;
  float gloss = 0;
  float shadow = 0;
  Color shadowColor = Color::FromHex(0x24123F).WithAlpha(0.35f);

  bool IsPicture() const { return !emoji.empty() || !model.empty() || sprite || image; }

  /// Before its roll, in a sprite of that size whose middle is the origin.
  Area BoxIn(Vec2 spriteSize) const { return Area::Around(at, size.value_or(spriteSize)).Inset(inset.widths); }

 private:
  void Check(const Node& node) const;
};

/// A picture made of layers, the first of which may be written in the sprite itself. With a `size` it is scaled as a
/// whole. Without one it is a skin: it is laid out anew for every rectangle, so corners and outlines keep their width.
class Sprite : public Asset, public SpriteLayer {
 public:
  static void Describe(Schema<Sprite>& schema);

  /// A sprite by its content name, a model by its content name, or an emoji.
  static Ref<Sprite> Named(const std::string& name);

  std::vector<SpriteLayer> layers;

  /// Bottom first.
  std::vector<const SpriteLayer*> AllLayers() const;

  /// For a skin of plain boxes, the width of the border outside which it may be stretched (nine-slice).
  std::optional<float> SliceBorder(Vec2 drawnSize) const;

  /// Differs between all sprites of all runs.
  std::uint64_t Serial() const { return serial_; }

 private:
  static inline std::uint64_t lastSerial_ = 0;

  std::uint64_t serial_ = ++lastSerial_;
};

/// A field takes whatever Sprite::Named does, or a sprite written in place.
void ReadValue(Ref<Sprite>& value, const Node& node, ReadContext context);

}  // namespace engine
