#pragma once

#include "engine/base/lifetime/ref.h"

namespace engine {

class Picture;
class SceneObject;
class Sprite;

/// Joins the frames that Graphics draws in this run: canvases in the world, then those on the screen.
void DrawCanvasesFromNowOn();

/// Paints the pictures below `root` on a screen canvas, hidden ones too, over the next drawings (some 20 ms of each),
/// at the size and scale that they have then, so that showing them later costs that frame no painting. Sprites,
/// photographs of models included, are painted once and kept.
void PaintAhead(SceneObject& root);

/// The same for a sprite that `shownBy` is to show later, as it would show it.
void PaintAhead(Picture& shownBy, Ref<Sprite> sprite);

/// Whether pictures asked for by PaintAhead are still to be painted.
bool IsPaintingAhead();

}  // namespace engine
