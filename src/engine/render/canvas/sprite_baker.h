#pragma once

#include "engine/render/canvas/bitmap.h"
#include "engine/render/canvas/sprite.h"

namespace engine {

/// Paints a sprite that is laid out at `size` round the origin. A very large one gets fewer pixels than asked for.
/// Sprites are painted once and then drawn as plain quads, because layers cost too much per fragment without a GPU.
Bitmap BakeSprite(const Sprite& sprite, Vec2 size, float pixelsPerUnit);

/// The largest size of the shape of `natural` that fits in `room`.
inline Vec2 Contained(Vec2 natural, Vec2 room) { return natural * std::min(room.x / natural.x, room.y / natural.y); }

}  // namespace engine
