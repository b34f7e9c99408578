#pragma once

#include <recastnavigation/DetourNavMesh.h>

#include "engine/physics/collider.h"

namespace engine::navigation {

/// Null if there is nowhere to walk among the colliders.
std::unique_ptr<dtNavMesh> BuildMesh(const std::vector<Ref<Collider>>& scenery);

}  // namespace engine::navigation
