#pragma once

#include "engine/model/placement.h"

namespace engine {

/// Joins pieces into one mesh: leaves out the triangles that nobody can see, and bakes the occlusion of the rest.
Mesh Assemble(std::vector<PlacedPiece> pieces, const Skeleton& skeleton);

}  // namespace engine
