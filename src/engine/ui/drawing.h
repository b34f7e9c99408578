#pragma once

namespace engine {

/// Joins the frames that Graphics draws in this run: canvases in the world, then those on the screen.
void DrawCanvasesFromNowOn();

}  // namespace engine
