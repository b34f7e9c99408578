#pragma once

#include "engine/render/canvas/atlas.h"
#include "engine/render/canvas/sprite.h"
#include "engine/render/canvas/text_layout.h"

namespace engine {

namespace gl {
class Texture;
}
class RenderImage;

/// Where on its canvas, and how strongly, something is drawn.
struct Placement {
  Mat3 transform{1};
  Area clip = Area::Everywhere();  ///< In the canvas's units.
  float alpha = 1;
  bool grey = false;
  /// Its scale is on the way to `restingScale` times what it is: a picture painted at another density is drawn scaled,
  /// and one that has none is painted for its size at rest, rather than a new one at each step of density on the way.
  bool moving = false;
  float restingScale = 1;
};

struct SpriteStyle {
  /// What a sprite with a size of its own does in a rectangle of another shape.
  enum class Fit { Contain, Cover, Stretch };

  /// The way in which it grows with `fillAmount`. The round ones start at the top.
  enum class Fill { Right, Left, Up, Down, Clockwise, Anticlockwise };

  Color color;  ///< Multiplies the sprite's own.
  Fit fit = Fit::Contain;
  Fill fill = Fill::Right;
  float fillAmount = 1;
  bool roundEnd = false;       ///< A skin that fills to the right is shortened rather than cut.
  std::optional<float> shine;  ///< How far a band of light has crossed it, in 0..1.
};

struct TextStyle {
  Color color;
  Color outline = kClear;
  float outlineWidth = 0.125f;  ///< In ems.
  float arc = 0;                ///< The radius of a circle along whose top the text runs; 0 for straight.
};

/// Draws flat things in the order given, in very few draw calls. There is one at a time, and only while drawing.
class Painter {
 public:
  /// How many sprites have been painted in this run, for telling whether a drawing had to paint.
  static int SpritesPainted();

  /// `screenDensity` is the number of pixels in a screen unit.
  explicit Painter(float screenDensity);
  Painter(const Painter&) = delete;

  /// Draws what has gathered, in the current gl::State.
  ~Painter();

  void SetCanvas(const Mat4& canvasToClip, float pixelsPerUnit);
  void SetPlacement(const Placement& placement) { placement_ = placement; }
  /// While set, what it is asked to draw is painted as it would be, and nothing is drawn, cameras' pictures included.
  void SetPaintingOnly(bool paintingOnly) { paintingOnly_ = paintingOnly; }
  const Placement& GetPlacement() const { return placement_; }

  /// False if nothing in or near the area would show.
  bool Sees(const Area& area) const;

  /// Without a sprite it draws a plain rectangle.
  void DrawSprite(const Sprite* sprite, const Area& area, const SpriteStyle& style = {});
  /// Paints the sprite as DrawSprite would in the current placement, and draws nothing: what a screen will show can be
  /// painted before it is first shown.
  void PaintAhead(const Sprite& sprite, const Area& area, SpriteStyle::Fit fit);
  void DrawTexture(const gl::Texture& texture, const Area& uv, const Area& area, const SpriteStyle& style);
  void DrawCamera(RenderImage& camera, const Area& area, const SpriteStyle& style);
  void DrawText(const TextLayout& text, Vec2 center, const TextStyle& style);

  /// Draws a plain patch, a letter, a photograph's texture and a camera's under a gl::Rehearsal, so that each way of
  /// drawing a canvas has been drawn in the current gl::State.
  void Rehearse();

 private:
  /// The pixels per unit at which to paint, at `scale` times the current placement: the next step of a half octave at
  /// or above what is shown, so that a tween repaints little and a picture at rest is never blown up.
  float Density(float scale = 1) const;

  void AppendPatches(const Sprite& sprite, const Area& area, SpriteStyle::Fit fit, std::vector<Patch>& patches,
                     Atlas::Use use = Atlas::Use::Now) const;
  void DrawPatches(std::span<const Patch> patches, const Area& area, const SpriteStyle& style,
                   const std::vector<Vec3>& cuts);
  void DrawLetter(const TextGlyph& glyph, Color color, float grown, float drop);
  void Emit(std::span<const Patch> patches, Vec4 color, std::vector<Vec3> cuts = {});

  float maxDensity_;
  Mat4 canvasToClip_{1};
  float pixelsPerUnit_ = 1;
  Placement placement_;
  bool paintingOnly_ = false;
};

}  // namespace engine
