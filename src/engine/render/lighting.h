#pragma once

#include "engine/base/math/color.h"
#include "engine/scene/component.h"

namespace engine {

/// The light of a whole scene and what lies behind it. The defaults are daylight.
struct Daylight {
  Vec3 toSun{0.42f, 0.76f, -0.5f};
  Color sun = Color::FromHex(0xCFC193);
  Color skyLight = Color::FromHex(0xAFADD2);     ///< Falls on what faces up, also in the shade.
  Color groundLight = Color::FromHex(0xB8A3A1);  ///< Falls on what faces down.
  Color backgroundTop = Color::FromHex(0x5C4594);
  Color backgroundBottom = Color::FromHex(0x5C4594);
  Color corners = Color::FromHex(0x4A34B4).WithAlpha(0.22f);  ///< Tints the corners of the screen.
};

/// Lights everything while it is in the active scene, or while that scene has no lighting of its own.
class Lighting final : public Component, public Daylight {
 public:
  static void Describe(Schema<Lighting>& schema);
};

/// A pool of light without shadows. The four that are nearest to the middle of the picture shine.
class Lamp final : public Component {
 public:
  static void Describe(Schema<Lamp>& schema);

  Color color = Color::FromHex(0xFFC972);
  float intensity = 0.75f;
  float range = 2.5f;
};

/// Closes the picture in with a colour, from its edges.
class Vignette final : public Component {
 public:
  static void Describe(Schema<Vignette>& schema);

  float falloff = 0;  ///< From 0, none, to 1.
  Color color = Color::FromHex(0xF2464E);
};

}  // namespace engine
