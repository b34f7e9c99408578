#pragma once

#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/physics/simulation/geometry.h"

namespace engine::simulation {

/// A convex shape at a place.
struct Piece {
  const btConvexShape& shape;
  btTransform transform;
};

inline Piece PieceAt(const btConvexShape& shape, Vec3 position) { return {shape, ToBullet(Pose{position})}; }

/// Nothing if they are more than `within` apart.
std::optional<Gap> GapBetween(const Piece& first, const Piece& second, float within);

/// Visits a convex shape itself, or those triangles of a mesh that may reach into `region`.
template <class Visit>
void ForEachPiece(const Shape& shape, const Bounds& region, Visit visit) {
  if (shape.Convex()) return visit(Piece{*shape.Convex(), shape.transform});

  struct Callback : btTriangleCallback {
    Callback(const Shape& shape, Visit& visit) : shape(shape), visit(visit) {}

    void processTriangle(btVector3* corners, int, int) override {
      btTriangleShape triangle(corners[0], corners[1], corners[2]);
      triangle.setMargin(0.001f);
      visit(Piece{triangle, shape.transform});
    }

    const Shape& shape;
    Visit& visit;
  } callback(shape, visit);
  const Bounds local = region.Transformed(glm::inverse(Compose(shape.pose.position, shape.pose.rotation, Vec3(1))));
  static_cast<const btConcaveShape&>(shape.Geometry())
      .processAllTriangles(&callback, ToBullet(local.min), ToBullet(local.max));
}

}  // namespace engine::simulation
