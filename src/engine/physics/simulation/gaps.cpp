/*
 * Works out where two shapes are nearest, as a point, a normal and a signed width. Every query
 * that has to measure goes through GapBetween, which tries an exact formula for box faces or round
 * shapes first and falls back on Bullet's general solver. ForEachGap feeds it the pieces of the
 * other shape: the shape itself if convex, or the triangles of a mesh near enough to matter.
 * FindGaps then adds corner places to each nearest one, so that a flat side gets several supports.
 * Nothing is kept between calls, and the first shape of FindGaps and Overlap has to be convex.
 */
#include <algorithm>

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/simulation/convex.h"

namespace engine::simulation {
namespace {

/// Corners that are this much further off than the nearest place may come down within a step.
constexpr float kCornerRange = 0.04f;

/// Places that are nearer to each other than this count as one.
constexpr float kSamePlace = 0.02f;

/// Cores of balls or capsules nearer than this are taken to cross.
constexpr float kCoresCross = 1e-5f;

/// The gap to a box, where the nearest place plainly lies over one of its faces. That is most gaps, and worked out
/// directly they are exact: measured, a large floor would come out tilted and uneven.
std::optional<Gap> GapToFace(const Piece& first, const Piece& box) {
  const btVector3 reach = static_cast<const btBoxShape&>(box.shape).getHalfExtentsWithMargin();
  const btVector3 centre = box.transform.invXform(first.transform.getOrigin());
  for (int axis = 0; axis < 3; ++axis) {
    // Along this axis the origin of `first` lies within the box, so neither of the two faces here
    // is plainly the nearest.
    if (std::abs(centre[axis]) <= reach[axis]) continue;
    const float side = std::copysign(1.0f, centre[axis]);
    const btVector3 normal = box.transform.getBasis().getColumn(axis) * side;
    // A vector times a matrix applies the transpose, which turns the world direction into the
    // space of `first`.
    const btVector3 toward = -normal * first.transform.getBasis();
    const btVector3 lowest = first.transform(first.shape.localGetSupportVertexWithoutMarginNonVirtual(toward));
    const btVector3 local = box.transform.invXform(lowest);
    const btVector3 inset = reach - local.absolute();
    const float height = local[axis] * side - reach[axis];
    // The lowest point must lie over the face on both other axes and be sunk no deeper than the
    // skin. Otherwise an edge, a corner or another face may be nearer, and the next axis is tried.
    if (height < -kSkin || inset[(axis + 1) % 3] < 0 || inset[(axis + 2) % 3] < 0) continue;
    // The support point leaves out the margin, which for a ball or capsule is its whole radius, so
    // it comes off here. A ball of radius 0.5 centred 1.7 above the middle of a box with reach 1
    // has height 0.7 and width 0.2.
    return Gap{FromBullet(lowest - normal * height), FromBullet(normal), height - first.shape.getMargin()};
  }
  return std::nullopt;
}

/// The core of a ball or a capsule: the segment that its surface keeps `radius` from. Nothing for other shapes.
struct Core {
  Vec3 from, to;
  float radius;
};

std::optional<Core> CoreOf(const Piece& piece) {
  if (piece.shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    const Vec3 centre = FromBullet(piece.transform.getOrigin());
    return Core{centre, centre, static_cast<const btSphereShape&>(piece.shape).getRadius()};
  }
  if (piece.shape.getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return std::nullopt;
  const auto& capsule = static_cast<const btCapsuleShape&>(piece.shape);
  btVector3 half(0, 0, 0);
  // Bullet's half height leaves out the round caps, so this is the end of the core and not of the
  // capsule.
  half[capsule.getUpAxis()] = capsule.getHalfHeight();
  return Core{FromBullet(piece.transform(-half)), FromBullet(piece.transform(half)), capsule.getRadius()};
}

/// The nearest points of two segments, the first on the first.
std::pair<Vec3, Vec3> NearestPoints(const Core& first, const Core& second) {
  // Compared with squared lengths, so a core shorter than about 1e-6 counts as a point and is
  // never divided by.
  constexpr float kPoint = 1e-12f;
  const Vec3 along = first.to - first.from, otherAlong = second.to - second.from, apart = first.from - second.from;
  const float length = glm::dot(along, along), otherLength = glm::dot(otherAlong, otherAlong);
  const float otherApart = glm::dot(otherAlong, apart);
  float share = 0;
  float otherShare = 0;
  if (length <= kPoint) {
    otherShare = otherLength <= kPoint ? 0 : Clamp01(otherApart / otherLength);
  } else if (const float ownApart = glm::dot(along, apart); otherLength <= kPoint) {
    share = Clamp01(-ownApart / length);
  } else {
    const float across = glm::dot(along, otherAlong);
    const float denominator = length * otherLength - across * across;
    // Parallel segments have no single nearest pair, so the start of the first is taken and the
    // other share follows from it.
    share = denominator > 0 ? Clamp01((across * otherApart - ownApart * otherLength) / denominator) : 0;
    otherShare = (across * share + otherApart) / otherLength;
    // Once the other share is cut off at an end, the first share no longer fits and is worked out
    // again for that end. From (0,0,0) to (2,0,0) against (1,1,0) to (2,2,0), the shares are 0 and
    // -1 at first; the cut makes them 0.5 and 0, which gives (1,0,0) and (1,1,0).
    if (otherShare < 0) {
      otherShare = 0;
      share = Clamp01(-ownApart / length);
    } else if (otherShare > 1) {
      otherShare = 1;
      share = Clamp01((across - ownApart) / length);
    }
  }
  return {first.from + along * share, second.from + otherAlong * otherShare};
}

/// Between two balls or capsules the gap is that of their cores, less both radii: exact, and far quicker than
/// measuring. Nothing where the cores cross, as the way out is then not plain.
std::optional<Gap> GapBetweenRounds(const Piece& first, const Piece& second) {
  const std::optional<Core> core = CoreOf(first), otherCore = CoreOf(second);
  if (!core || !otherCore) return std::nullopt;
  const auto [nearest, otherNearest] = NearestPoints(*core, *otherCore);
  const float distance = glm::distance(nearest, otherNearest);
  // Written as a negation so that a NaN distance is turned away too. It also keeps the division
  // below from blowing up.
  if (!(distance > kCoresCross)) return std::nullopt;
  const Vec3 normal = (nearest - otherNearest) / distance;
  return Gap{otherNearest + normal * otherCore->radius, normal, distance - core->radius - otherCore->radius};
}

// GJK finds the gap between shapes that are apart, and EPA the depth of those that overlap. Bullet
// reports the point and normal on the second shape, which is the convention of Gap.
std::optional<Gap> MeasureGap(const Piece& first, const Piece& second) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = first.transform;
  input.m_transformB = second.transform;
  btPointCollector result;
  btGjkPairDetector(&first.shape, &second.shape, &simplex, &depth).getClosestPoints(input, result, nullptr);
  if (!result.m_hasResult) return std::nullopt;
  return Gap{FromBullet(result.m_pointInWorld), FromBullet(result.m_normalOnBInWorld), result.m_distance};
}

// Moves the point across the gap onto the other shape. A negative width moves it the opposite way,
// so this holds for overlaps as well.
Gap Reversed(const Gap& gap) { return {gap.point + gap.normal * gap.width, -gap.normal, gap.width}; }

// Places count as the same if they are close and their normals are within about 26 degrees, so two
// walls that meet in a corner both stay. Of two equal places the tighter one is kept.
void AddIfNew(const Gap& gap, std::vector<Gap>& gaps) {
  const auto same = std::ranges::find_if(gaps, [&](const Gap& known) {
    return glm::distance(known.point, gap.point) < kSamePlace && glm::dot(known.normal, gap.normal) > 0.9f;
  });
  if (same == gaps.end()) {
    gaps.push_back(gap);
  } else if (gap.width < same->width) {
    *same = gap;
  }
}

/// Visits the gaps between `piece` and those corners of `shape` that are nearly as close as the `nearest` place.
template <class Visit>
void ForEachCornerGap(const Shape& shape, const Piece& piece, const Gap& nearest, Visit visit) {
  // An overlap counts as 0 here, so corners up to 0.04 above the surface stay in reach however
  // deep the nearest place is.
  const float within = std::max(nearest.width, 0.0f) + kCornerRange;
  // The corners of a capsule are the ends of its core, so a ball of the form's radius stands for
  // the cap there.
  const btSphereShape tip(shape.form.radius);
  for (const Vec3& local : shape.corners) {
    const Vec3 corner = shape.pose * local;
    // A cheap test against the plane through the nearest place, which spares most far corners the
    // measuring.
    if (glm::dot(corner - nearest.point, nearest.normal) - shape.form.radius > within) continue;
    const std::optional<Gap> gap = GapBetween(PieceAt(tip, corner), piece, within);
    // Only corners that face the same surface, within about 8 degrees, add to this contact.
    if (gap && glm::dot(gap->normal, nearest.normal) > 0.99f) visit(*gap);
  }
}

/// Bullet clips two boxes' faces against each other only once they overlap, so one is grown for it.
bool FindBoxGaps(const Shape& first, const Shape& second, std::vector<Gap>& gaps) {
  struct Collector : btPointCollector {
    // The base class keeps only the deepest point; this takes every one. Adding the skin undoes
    // the growth: faces 0.004 apart overlap by 0.006 once grown, and -0.006 + 0.01 is 0.004 again.
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar depth) override {
      gaps->push_back({FromBullet(point), FromBullet(normal), depth + kSkin});
    }
    std::vector<Gap>* gaps;
  } collector;
  collector.gaps = &gaps;
  const std::size_t before = gaps.size();
  const btBoxShape grown(ToBullet(first.form.reach + kSkin));
  btBoxBoxDetector::ClosestPointInput input;
  input.m_transformA = first.transform;
  input.m_transformB = second.transform;
  btBoxBoxDetector(&grown, static_cast<const btBoxShape*>(second.Convex())).getClosestPoints(input, collector, nullptr);
  // False for boxes further apart than the skin, which sends FindGaps on to the general way.
  return gaps.size() > before;
}

// A piece from a mesh refers to a triangle that lives only during the visit, so `visit` must not
// keep it.
template <class Visit>
void ForEachGap(const Piece& piece, const Bounds& bounds, const Shape& shape, float within, Visit visit) {
  ForEachPiece(shape, Grown(bounds, within), [&](const Piece& other) {
    if (const std::optional<Gap> gap = GapBetween(piece, other, within)) visit(*gap, other);
  });
}

}  // namespace

std::optional<Gap> GapBetween(const Piece& first, const Piece& second, float within) {
  std::optional<Gap> gap =
      second.shape.getShapeType() == BOX_SHAPE_PROXYTYPE ? GapToFace(first, second) : GapBetweenRounds(first, second);
  if (!gap) gap = MeasureGap(first, second);
  // A sum is not finite if any of its parts is not, so one test covers the whole gap.
  return gap && IsFinite(gap->point + gap->normal + gap->width) && gap->width <= within ? gap : std::nullopt;
}

void FindGaps(const Shape& first, const Shape& second, float within, std::vector<Gap>& gaps) {
  if (!first.Convex() || !Grown(first.bounds, within).Overlaps(second.bounds)) return;
  const bool boxes = first.form.kind == Form::Kind::Box && second.form.kind == Form::Kind::Box;
  if (boxes && FindBoxGaps(first, second, gaps)) return;

  const Piece whole{*first.Convex(), first.transform};
  ForEachGap(whole, first.bounds, second, within, [&](const Gap& nearest, const Piece& piece) {
    AddIfNew(nearest, gaps);
    ForEachCornerGap(first, piece, nearest, [&](const Gap& gap) { AddIfNew(gap, gaps); });
    // Here the roles are swapped: the corners belong to `second`, so the nearest gap goes in
    // reversed and each result is turned back to lie on `second`.
    ForEachCornerGap(second, whole, Reversed(nearest), [&](const Gap& gap) { AddIfNew(Reversed(gap), gaps); });
  });
}

// A width of exactly 0 still counts as overlapping.
bool Overlap(const Shape& first, const Shape& second) {
  if (!first.Convex() || !first.bounds.Overlaps(second.bounds)) return false;
  bool found = false;
  ForEachGap({*first.Convex(), first.transform}, first.bounds, second, 0,
             [&](const Gap&, const Piece&) { found = true; });
  return found;
}

// ClosestPoint gives back a centre inside a convex shape, so its distance is 0. A mesh is only its
// triangles: a centre enclosed by it counts only if one of them is within the radius.
bool ReachesSphere(const Shape& shape, Vec3 centre, float radius) {
  if (shape.Convex()) return glm::distance(ClosestPoint(shape, centre), centre) <= radius;
  bool found = false;
  const btSphereShape point(0);
  ForEachGap(PieceAt(point, centre), {centre, centre}, shape, radius, [&](const Gap&, const Piece&) { found = true; });
  return found;
}

Vec3 ClosestPoint(const Shape& shape, Vec3 point) {
  if (shape.form.kind == Form::Kind::Box) {
    const Vec3 local = shape.pose.ToLocal(point);
    return shape.localBounds.Contains(local) ? point : shape.pose * shape.localBounds.ClosestPoint(local);
  }
  if (shape.form.kind == Form::Kind::Round) {
    // Clamping in the shape's own space lands on the core. With reach (0,1,0) and radius 0.5, the
    // local point (2,0.5,0) gives the core point (0,0.5,0) and the surface point (0.5,0.5,0).
    const Vec3 core = shape.pose * glm::clamp(shape.pose.ToLocal(point), -shape.form.reach, shape.form.reach);
    return glm::distance(point, core) <= shape.form.radius ? point
                                                           : core + Normalized(point - core) * shape.form.radius;
  }
  // The distance to the middle of the bounds plus their diagonal is more than the distance to any
  // part of the shape, so the search starts wide enough to find something.
  Gap nearest{point, kUp, glm::distance(point, shape.bounds.Center()) + glm::length(shape.bounds.Size())};
  const btSphereShape tip(0);
  ForEachGap(PieceAt(tip, point), {point, point}, shape, nearest.width, [&](const Gap& gap, const Piece&) {
    if (gap.width < nearest.width) nearest = gap;
  });
  // A width of 0 or less means that the point is on or in the shape, and then it is its own
  // closest point.
  return nearest.width > 0 ? nearest.point : point;
}

}  // namespace engine::simulation
