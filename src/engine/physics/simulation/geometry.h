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

/// Rays from one point at one shape, such as those of a vision cone: what depends on the point alone is worked out
/// once. Each finds what CastSphere finds with a radius of 0. Keep it no longer than the shape stays where it is.
class RaysFrom {
 public:
  RaysFrom(Vec3 origin, const Shape& shape);

  std::optional<Impact> Cast(Vec3 travel) const;

 private:
  Vec3 origin_;
  const Shape* shape_;
  Vec3 from_;          ///< The origin in the shape's own space,
  glm::mat3 toLocal_;  ///< and what turns a travel into it.
  bool startsInside_;
};

Vec3 ClosestPoint(const Shape& shape, Vec3 point);
std::vector<Vec3> Triangles(const Shape& shape);

}  // namespace engine::simulation
