#pragma once

#include "engine/render/world/stage.h"

/// Soft shapes of plain colour, added to geometry that is drawn flat.
namespace engine {

/// In clip space, behind everything.
void AddBackground(Geometry& geometry, Color top, Color bottom);

/// In clip space. The colour sets in at `clearRadius` and is whole at `fullRadius`; the screen's sides are at 1.
void AddVignette(Geometry& geometry, Color color, float clearRadius, float fullRadius);

/// A violet patch on the ground beneath each of `movers`.
void AddBlobShadows(Geometry& geometry, const Items& movers, float darkness);

}  // namespace engine
