#pragma once

#include "engine/render/world/stage.h"

namespace engine {

/// A few things that stand for what a level shows, one for each way in which the world painter draws its things: lit
/// plainly and with the pattern of a floor and that of a wall, each still and moving, lit with a motif, and unlit;
/// all in view, under a sky of two colours. Drawn under a gl::Rehearsal before there is a level, they have a software
/// rasteriser build the shaders that the first frames of a level would.
class StandIns {
 public:
  StandIns();

  const View& GetView() const { return view_; }
  Stage MakeStage(Detail detail) const;

 private:
  std::unique_ptr<SceneObject> root_;
  View view_;
};

}  // namespace engine
