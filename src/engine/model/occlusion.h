#pragma once

#include <span>

#include "engine/model/mesh.h"

namespace engine {

/// A box with rounded edges, and an ellipsoid.
Occluder BoxOccluder(Vec3 center, Vec3 halfSize, float round);
Occluder BallOccluder(Vec3 center, Vec3 radii);

Occluder Transformed(const Occluder& occluder, const Mat4& matrix);

/// Roughly how far `point` is from its surface; negative inside.
float Distance(const Occluder& occluder, Vec3 point);

/// Darkens each vertex by how soon it meets an occluder along its normal, looking `reach` far. Occluders that are out
/// of reach cost next to nothing.
void Occlude(std::span<Vertex> vertices, std::span<const Occluder* const> occluders, float reach, float strength);

}  // namespace engine
