/*
 * Finds where a ray, a ball or a convex shape first meets another shape, as a share of `travel`
 * from 0 to 1. Rays at boxes, balls and capsules are solved directly and those at meshes go to
 * Bullet's triangle test. Rays at hulls, and whatever has a width, go through CastAtShape, which
 * has CastPiece creep up on each piece near the path and keeps the nearest impact. A cast that
 * starts inside a box, ball or capsule reports no hit on it.
 */
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/simulation/convex.h"

namespace engine::simulation {
namespace {

constexpr float kArrived = 0.0005f;
constexpr int kMaxAdvances = 24;

/// Advances by as much as is certain to be free, again and again. That is exact where Bullet's own casts are a
/// centimetre out.
std::optional<Impact> CastPiece(Piece moving, Vec3 travel, const Piece& still) {
  const btVector3 start = moving.transform.getOrigin();
  std::optional<Impact> impact;
  for (int i = 0; i < kMaxAdvances; ++i) {
    const std::optional<Gap> gap = GapBetween(moving, still, glm::length(travel));
    // On the first round this means touching from the start, or no gap found within the length of
    // the travel, and gives no impact. Later it ends the search with the last estimate.
    if (!gap || gap->width < kArrived) break;
    const float closing = -glm::dot(travel, gap->normal);
    const float share = impact ? impact->share : 0;
    // The rest of the travel closes at most this much of the gap. Moving away or alongside also
    // ends here, as `closing` is then not positive, so the division below has a positive divisor
    // and the share stays within 1.
    if (gap->width > closing * (1 - share)) return std::nullopt;
    // With a gap of 1 and a travel of 4 straight at it, a quarter of the way is free.
    const float advance = gap->width / closing;
    impact = {share + advance, gap->point + ProjectOnPlane(travel * advance, gap->normal), gap->normal};
    // Set from the start each time, so that rounding does not add up over the advances.
    moving.transform.setOrigin(start + ToBullet(travel * impact->share));
    if (const std::optional<Gap> there = GapBetween(moving, still, kArrived)) {
      return Impact{impact->share, there->point, still.shape.isPolyhedral() ? gap->normal : there->normal};
    }
  }
  return impact;
}

std::optional<Impact> CastAtShape(const Piece& moving, const Bounds& bounds, Vec3 travel, const Shape& still) {
  std::optional<Impact> first;
  // Only the pieces that the swept bounds touch are tried. They come in no order of distance, so
  // the nearest impact has to be picked out.
  ForEachPiece(still, Swept(bounds, travel), [&](const Piece& piece) {
    const std::optional<Impact> impact = CastPiece(moving, travel, piece);
    if (impact && (!first || impact->share < first->share)) first = impact;
  });
  return first;
}

/// Nearly every ray of a vision cone comes here or to RayAtRound, so they are worked out directly. `from` and `along`
/// are the ray's start and travel in the box's own space.
std::optional<Impact> RayAtBox(Vec3 origin, Vec3 travel, const Shape& box, Vec3 from, Vec3 along) {
  float enter = 0;
  float leave = 1;
  Vec3 normal(0);
  for (int axis = 0; axis < 3; ++axis) {
    // Parallel to this pair of faces, the ray is between them all the way or not at all, and there
    // is nothing to divide by.
    if (along[axis] == 0) {
      if (std::abs(from[axis]) > box.form.reach[axis]) return std::nullopt;
      continue;
    }
    const float farFace = std::copysign(box.form.reach[axis], along[axis]);
    leave = std::min(leave, (farFace - from[axis]) / along[axis]);
    // The ray is inside the box once it has passed the near face of every axis, so the last of
    // these counts, and its face gives the normal. From x = -3 with a travel of 4, a reach of 1 is
    // entered at 0.5.
    if (const float share = (-farFace - from[axis]) / along[axis]; share >= enter) {
      enter = share;
      normal = Vec3(0);
      normal[axis] = along[axis] > 0 ? -1 : 1;
    }
  }
  // Without a normal no near face was crossed from the start on: the ray began inside or the box
  // lies behind it.
  if (normal == Vec3(0) || enter > leave) return std::nullopt;
  return Impact{enter, origin + travel * enter, box.pose.rotation * normal};
}

std::optional<Impact> RayAtMesh(Vec3 origin, Vec3 travel, const Shape& mesh) {
  struct Callback : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& faceNormal, btScalar share, int, int) override {
      normal = FromBullet(faceNormal);
      // Bullet takes the returned share as its new limit, so later triangles report only if they
      // are nearer. `normal` thus ends up as the nearest one and, if still empty, tells of a miss.
      return share;
    }
    std::optional<Vec3> normal;
  } callback(ToBullet(mesh.pose.ToLocal(origin)), ToBullet(mesh.pose.ToLocal(origin + travel)),
             btTriangleRaycastCallback::kF_FilterBackfaces);
  // The cast is needed because performRaycast is not const.
  auto& triangles = const_cast<btBvhTriangleMeshShape&>(static_cast<const btBvhTriangleMeshShape&>(mesh.Geometry()));
  triangles.performRaycast(&callback, callback.m_from, callback.m_to);
  if (!callback.normal) return std::nullopt;
  const float share = callback.m_hitFraction;
  return Impact{share, origin + travel * share, mesh.pose.rotation * *callback.normal};
}

/// The first share of `travel` at which a ray from `from` meets a ball round the origin, if it does.
std::optional<float> RayAtBall(Vec3 from, Vec3 along, float radius) {
  const float a = glm::dot(along, along);
  const float b = glm::dot(along, from);
  const float discriminant = b * b - a * (glm::dot(from, from) - radius * radius);
  // A travel of zero would divide by zero below, and a negative discriminant means that the line
  // misses the ball.
  if (a == 0 || discriminant < 0) return std::nullopt;
  // The smaller root is the way in. From 3 away with a travel of 4 towards a radius of 1, a is 16,
  // b is -12 and the discriminant 16, so the share is 0.5. From inside the root is negative and
  // there is no hit.
  const float share = (-b - std::sqrt(discriminant)) / a;
  return share >= 0 && share <= 1 ? std::optional(share) : std::nullopt;
}

/// The same for a ball or a capsule, whose core runs from -reach to reach, from a point outside it.
std::optional<Impact> RayAtRound(Vec3 origin, Vec3 travel, const Shape& round, Vec3 from, Vec3 along) {
  const Vec3 core = 2.0f * round.form.reach;
  const float radius = round.form.radius;
  std::optional<float> first;
  const auto consider = [&](std::optional<float> share) {
    if (share && (!first || *share < *first)) first = share;
  };
  consider(RayAtBall(from - round.form.reach, along, radius));
  // For a ball the reach is zero, and both calls give the same.
  consider(RayAtBall(from + round.form.reach, along, radius));

  // The side of the capsule: the cylinder round its core, between its ends.
  const Vec3 fromStart = from + round.form.reach;
  const float coreSquared = glm::dot(core, core);
  const float coreAlong = glm::dot(core, along);
  const float coreFrom = glm::dot(core, fromStart);
  const float a = coreSquared * glm::dot(along, along) - coreAlong * coreAlong;
  const float b = coreSquared * glm::dot(along, fromStart) - coreFrom * coreAlong;
  const float c = coreSquared * (glm::dot(fromStart, fromStart) - radius * radius) - coreFrom * coreFrom;
  // A ball has no side, and a ray parallel to the core, where a is 0, can only come in through an
  // end.
  if (const float discriminant = b * b - a * c; coreSquared > 0 && a > 0 && discriminant >= 0) {
    const float share = (-b - std::sqrt(discriminant)) / a;
    const float onCore = coreFrom + share * coreAlong;
    // `onCore` is scaled by the squared length of the core, so its ends are at 0 and
    // `coreSquared`. Beyond them the cylinder is not part of the capsule, and the balls at the
    // ends decide.
    if (share >= 0 && share <= 1 && onCore > 0 && onCore < coreSquared) consider(share);
  }
  if (!first) return std::nullopt;

  const Vec3 point = from + along * *first;
  const float onCore = coreSquared > 0 ? Clamp01(glm::dot(point + round.form.reach, core) / coreSquared) : 0;
  // The normal points from the nearest point of the core to the hit, which suits both the side and
  // the ends.
  const Vec3 normal = Normalized(point - (core * onCore - round.form.reach));
  return Impact{*first, origin + travel * *first, round.pose.rotation * normal};
}

}  // namespace

std::optional<Impact> CastShape(const Shape& moving, Vec3 start, Vec3 travel, const Shape& still) {
  if (!moving.Convex()) return std::nullopt;
  // `start` is added to the shape's present position, and the bounds below must shift by the same
  // amount.
  const Piece piece{*moving.Convex(), ToBullet(Pose{moving.pose.position + start, moving.pose.rotation})};
  return CastAtShape(piece, {moving.bounds.min + start, moving.bounds.max + start}, travel, still);
}

std::optional<Impact> CastSphere(Vec3 origin, float radius, Vec3 travel, const Shape& still) {
  if (radius == 0) return RaysFrom(origin, still).Cast(travel);
  if (still.form.kind == Form::Kind::Round && ReachesSphere(still, origin, radius)) return std::nullopt;
  const btSphereShape sphere(radius);
  return CastAtShape(PieceAt(sphere, origin), Bounds::Around(origin, Vec3(2 * radius)), travel, still);
}

// Works out once what all rays from one point share. It keeps a pointer to the shape, which must
// outlive it.
RaysFrom::RaysFrom(Vec3 origin, const Shape& shape)
    : origin_(origin),
      shape_(&shape),
      from_(shape.pose.ToLocal(origin)),
      toLocal_(glm::mat3_cast(glm::conjugate(shape.pose.rotation))),
      startsInside_(shape.form.kind == Form::Kind::Round && ReachesSphere(shape, origin, 0)) {}

std::optional<Impact> RaysFrom::Cast(Vec3 travel) const {
  switch (shape_->form.kind) {
    case Form::Kind::Box:
      return RayAtBox(origin_, travel, *shape_, from_, toLocal_ * travel);
    case Form::Kind::Round:
      // From inside a capsule a ray could still meet the ball at the far end, which is no outer
      // surface there.
      if (startsInside_) return std::nullopt;
      return RayAtRound(origin_, travel, *shape_, from_, toLocal_ * travel);
    case Form::Kind::Mesh:
      return RayAtMesh(origin_, travel, *shape_);
    case Form::Kind::Hull:
      break;
  }
  // A ball of radius 0 serves as the moving point, since a hull has no direct solution here.
  const btSphereShape point(0);
  return CastAtShape(PieceAt(point, origin_), Bounds::Around(origin_, Vec3(0)), travel, *shape_);
}

}  // namespace engine::simulation
