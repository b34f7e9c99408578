#pragma once

#include "engine/render/gl/texture.h"

namespace engine {

enum class ParticleShape {
  Dot,
  Glow,
  Star,
  Sparkle,
  Ring,
  Heart,
  Puff,
  Confetti,
  Drop,
  Flower,
  Feather,
  Bubble,
  Streak,
  Swirl,
  Note
};

/// The shapes of particles, worked out rather than loaded. They are white with a little shading, to be tinted.
class SpriteAtlas {
 public:
  /// Premultiplied. Only while drawing; the first call changes the bound texture.
  static const gl::Texture& GetTexture();

  /// `corner` runs from (0, 0) at the sprite's bottom left to (1, 1).
  static Vec2 Uv(ParticleShape sprite, Vec2 corner);
};

}  // namespace engine
