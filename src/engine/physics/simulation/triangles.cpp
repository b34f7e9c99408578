/*
 * Lists a shape's surface as world-space triangles, three corners each: round shapes are sampled
 * and wrapped in a convex hull, boxes and hulls are wrapped from their corners, and a mesh gives
 * its own triangles.
 */
#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/simulation/convex.h"

namespace engine::simulation {
namespace {

/// Points on a sphere or capsule, in rings round each end.
std::vector<Vec3> PointsOnRound(const Form& form) {
  std::vector<Vec3> points;
  for (const Vec3& end : {form.reach, -form.reach}) {
    // Five pitches of 12 yaws give 60 points an end. Those at the poles coincide, as do both ends
    // of a sphere, and the hull merges them.
    for (int pitch = -90; pitch <= 90; pitch += 45) {
      for (int yaw = 0; yaw < 360; yaw += 30) {
        points.push_back(end + FromEuler(Vec3(pitch, yaw, 0)) * kForward * form.radius);
      }
    }
  }
  return points;
}

std::vector<Vec3> Wrap(const std::vector<Vec3>& points, const Pose& pose) {
  btConvexHullComputer hull;
  hull.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
  std::vector<Vec3> triangles;
  for (int face = 0; face < hull.faces.size(); ++face) {
    const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
    const int apex = first->getSourceVertex();
    // A fan round the apex: a face a, b, c, d gives a b c and a c d, and the edge that returns to
    // a ends it.
    for (auto edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != apex; edge = edge->getNextEdgeOfFace()) {
      for (const int corner : {apex, edge->getSourceVertex(), edge->getTargetVertex()}) {
        triangles.push_back(pose * points[hull.original_vertex_index[corner]]);
      }
    }
  }
  return triangles;
}

}  // namespace

std::vector<Vec3> Triangles(const Shape& shape) {
  // Comes first because a round shape is convex too, but its corners are only the middles of its
  // ends.
  if (shape.form.kind == Form::Kind::Round) return Wrap(PointsOnRound(shape.form), shape.pose);
  if (shape.Convex()) return Wrap(shape.corners, shape.pose);
  std::vector<Vec3> triangles;
  ForEachPiece(shape, Grown(shape.bounds, kSkin), [&](const Piece& piece) {
    for (const btVector3& corner : static_cast<const btTriangleShape&>(piece.shape).m_vertices1) {
      triangles.push_back(shape.pose * FromBullet(corner));
    }
  });
  return triangles;
}

}  // namespace engine::simulation
