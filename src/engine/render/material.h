#pragma once

#include <optional>

#include "engine/base/math/color.h"
#include "engine/content/content.h"

namespace engine {

/// A repeating motif that can be slid over a surface.
enum class Motif { None, Stripes, Checks, Waves };

/// How a mesh is drawn. The default leaves its own colours as they are.
class Material : public Asset {
 public:
  static constexpr bool kCopyable = true;
  static void Describe(Schema<Material>& schema);

  Color color;           ///< Multiplies the mesh's colours and opacity.
  Color paint = kClear;  ///< Covers them, as far as its alpha says.
  float opacity = 1;
  float grey = 0;
  float glow = 0;  ///< 1 ignores the lighting.
  std::optional<float>
      rim;  ///< The light on its outline. Unless it is set, characters get most and still things least.

  bool unlit = false;  ///< Flat colours on both sides that hide nothing behind them: for cones and markers.
  bool additive = false;
  bool onTop = false;  ///< Seen through whatever stands before it.
  int order = 0;       ///< Among see-through things, the higher is drawn later.

  Motif texture = Motif::None;
  Color textureColor;
  float textureSize = 1;  ///< Metres from one repeat to the next.
  Vec2 textureOffset{0};  ///< In repeats.

  /// By the name of the field; "_Transparency" is another name for `opacity`. An unknown name throws.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value);

  float Alpha() const { return Clamp01(color.a * opacity); }
  bool IsSolid() const { return Alpha() == 1 && IsSolidWhenOpaque(); }
  /// Whether it hides what is behind it once its alpha is 1.
  bool IsSolidWhenOpaque() const { return !unlit && !additive && !onTop; }

  /// Whether it looks like the default.
  bool IsPlain() const;
};

}  // namespace engine
