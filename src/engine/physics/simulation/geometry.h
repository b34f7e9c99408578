#pragma once

#include "engine/physics/simulation/shape.h"

namespace engine::simulation {

/// Shapes that are this near count as touching.
inline constexpr float kSkin = 0.01f;

/// Where one thing is nearest to another.
struct Gap {
  Vec3 point;   ///< On the second.
  Vec3 normal;  ///< From the second toward the first.
  float width;  ///< Negative where they overlap.
};

struct Impact {
  float share;  ///< Of the travel.
  Vec3 point;
  Vec3 normal;
};

/// Adds the places at which two shapes are less than `within` apart: enough of them for one to rest on the other.
void FindGaps(const Shape& first, const Shape& second, float within, std::vector<Gap>& gaps);

bool Overlap(const Shape& first, const Shape& second);
bool ReachesSphere(const Shape& shape, Vec3 centre, float radius);

/// Where `moving`, shifted by `start`, first meets `still` on its travel. Nothing if they touch from the outset.
std::optional<Impact> CastShape(const Shape& moving, Vec3 start, Vec3 travel, const Shape& still);

/// The same for a sphere, or for a ray if the radius is 0.
std::optional<Impact> CastSphere(Vec3 origin, float radius, Vec3 travel, const Shape& still);

Vec3 ClosestPoint(const Shape& shape, Vec3 point);
std::vector<Vec3> Triangles(const Shape& shape);

}  // namespace engine::simulation
