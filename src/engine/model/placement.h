#pragma once

#include "engine/model/part.h"
#include "engine/model/skeleton.h"

namespace engine {

/// How a part is drawn, after all that it inherits.
struct Finish {
  Pattern pattern = Pattern::None;
  bool shadow = true;
};

/// A piece whose vertices and occluders are in the model's space.
struct PlacedPiece : Piece {
  Finish finish;
  Mat4 toLocal{1};  ///< For `hides`.
  Bounds bounds;
};

/// Builds the shape of every part, once for each of its copies.
std::vector<PlacedPiece> PlaceParts(const Part& root, const Skeleton& skeleton, Detail detail);

}  // namespace engine
