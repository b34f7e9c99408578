#pragma once

#include "engine/base/lifetime/event.h"
#include "engine/model/mesh.h"
#include "engine/render/image.h"
#include "engine/render/view.h"

namespace engine {

enum class Quality {
  Fast,  ///< Coarse meshes, and blobs for the shadows of what moves.
  Full,  ///< Fine meshes, coarse ones far off, multisampling and live shadows.
};

inline Detail DetailOf(Quality quality) { return quality == Quality::Fast ? Detail::Coarse : Detail::Fine; }

/// Draws frames. The game runs the same whether or not anyone calls it, and nothing touches GL until someone does.
/// Whatever draws needs a Window that outlives the run.
class Graphics {
 public:
  /// Raised for each camera's view of the world, after its solid things, with their depths in the target; while
  /// rehearsing with no camera, also for the view of what stands in for a level.
  static inline RunEvent<View> DrawingWorld;

  /// Raised over the finished 3D picture, with the default gl::State. The target is the screen and nothing else, of
  /// that many pixels: side bars lie outside it.
  static inline RunEvent<glm::ivec2> DrawingOverlay;

  /// Unless one is set: fast on a software rasteriser, else full.
  static Quality GetQuality();
  static void SetQuality(std::optional<Quality> quality);
  /// Without asking GL: none before the first frame, unless one is set.
  static std::optional<Quality> KnownQuality();

  /// Draws the scenes as they stand into the window.
  static void DrawFrame();

  /// The same into an image of the window's size.
  static Image Screenshot();

  /// Has the next frame also draw, under a gl::Rehearsal, what it shows in the other ways that it may come to be drawn,
  /// or with no camera what stands in for a level. A loading screen asks for it as it closes, so that play builds few
  /// shaders. The rehearsal takes a slice of each frame until it is done: see gl::RehearsalSlice.
  static void Rehearse();
  /// Whether the frame being drawn does that: what draws into the world or the overlay rehearses its own.
  static bool IsRehearsing();
  /// Whether a rehearsal that was asked for has slices to go, in frames that are being drawn: without them, none has.
  static bool HasRehearsalToGo();
};

}  // namespace engine
