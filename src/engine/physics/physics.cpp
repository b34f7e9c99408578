/*
 * Answers ray, sphere and overlap queries by letting the world's tree pick shapes by their bounds
 * and then testing each shape exactly. The single casts all go through Cast, which filters the
 * shapes and reports one hit for each collider to a callback that keeps the nearest or collects
 * them all. RayFan instead gathers its candidates once and, for each ray, rules most work out by
 * turn and by bounds before the exact test. Rays that its gathering does not cover go back to the
 * single cast.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/simulation/geometry.h"
#include "engine/physics/simulation/world.h"

namespace engine {
namespace {

using simulation::World;

bool Passes(const simulation::Shape& shape, QueryFilter filter) {
  return filter.layers.Contains(shape.collider.Object().layer) &&
         (filter.triggers == Triggers::Hit || !shape.collider.isTrigger);
}

/// A direction's turn round the vertical, from 0 to 4 in a whole turn: not in proportion to the angle, but growing with
/// it, which is all that telling whether one direction lies between two others needs, and much cheaper.
float TurnOf(float x, float z) {
  // (1, 0) gives 0, (0, 1) gives 1, (-1, 0) gives 2, (0, -1) gives 3 and (1, -1) gives 3.5. With
  // both at zero it would divide zero by zero, so callers keep that case out.
  if (z >= 0) return x >= 0 ? z / (x + z) : 1 - x / (z - x);
  return x < 0 ? 2 - z / (-x - z) : 3 + x / (x - z);
}

/// What a span of turns is widened by either way, so that rounding cannot leave out a ray along its edge.
constexpr float kTurnMargin = 1e-4f;

/// From -2 to 2: how far `turn` lies round from `middle`, the shorter way.
float TurnsAway(float turn, float middle) {
  // Turns 3.9 and 0.1 differ by 3.8, which becomes -0.2 across the seam at 0.
  const float away = turn - middle;
  return away > 2 ? away - 4 : away < -2 ? away + 4 : away;
}

/// Whether a segment meets the bounds; `inverse` is one over its travel.
bool Crosses(const Bounds& bounds, Vec3 from, Vec3 travel, Vec3 inverse) {
  // The shares of the travel between which the segment is inside every slab so far. From 0 with a
  // travel of 10, a slab from 4 to 6 narrows them to 0.4 and 0.6; once they cross, the segment
  // misses.
  float enter = 0;
  float leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    // The inverse is infinite here, and times a distance of zero it would give no number, so the
    // start alone decides.
    if (travel[axis] == 0) {
      if (from[axis] < bounds.min[axis] || from[axis] > bounds.max[axis]) return false;
      continue;
    }
    float near = (bounds.min[axis] - from[axis]) * inverse[axis];
    float far = (bounds.max[axis] - from[axis]) * inverse[axis];
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    if (enter > leave) return false;
  }
  return true;
}

// The queries reach the tree through this, so that the first one in a frame brings it up to date.
World& WorldForQueries() {
  World& world = World::Current();
  world.SynchroniseOncePerFrame();
  return world;
}

/// Calls `found` with the hit on each collider.
template <class Found>
void Cast(Ray ray, float radius, float maxDistance, QueryFilter filter, Found found) {
  // Written as "not greater", the last test also turns away a distance that is not a number. An
  // infinite one passes and is cut to kFar below.
  if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || !std::isfinite(radius) || !(maxDistance > 0)) return;
  const float length = std::min(maxDistance, Physics::kFar);
  const Vec3 travel = Normalized(ray.direction) * length;
  if (travel == Vec3(0)) return;

  const auto test = [&](simulation::Shape& shape) {
    if (!Passes(shape, filter)) return;
    if (const auto impact = simulation::CastSphere(ray.origin, std::max(radius, 0.0f), travel, shape)) {
      found(RayHit{shape.collider, impact->point, impact->normal, impact->share * length});
    }
  };
  // A plain ray can follow its line through the tree. A sphere takes the box around its whole
  // sweep, which is coarser, and leaves the misses to the exact test.
  if (radius <= 0) return WorldForQueries().Tree().Along(ray.origin, ray.origin + travel, test);
  Bounds swept = Bounds::Around(ray.origin, Vec3(2 * radius));
  swept.Add(Bounds::Around(ray.origin + travel, Vec3(2 * radius)));
  WorldForQueries().Tree().Within(swept, test);
}

}  // namespace

Vec3 Physics::Gravity() { return World::Current().Settings().gravity; }

bool Physics::LayersMeet(Layer a, Layer b) { return World::Current().Settings().Meet(a, b); }

std::optional<RayHit> Physics::Raycast(Ray ray, float maxDistance, QueryFilter filter) {
  return SphereCast(ray, 0, maxDistance, filter);
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, QueryFilter filter) {
  return Raycast({from, to - from}, glm::distance(from, to), filter);
}

std::optional<RayHit> Physics::SphereCast(Ray ray, float radius, float maxDistance, QueryFilter filter) {
  std::optional<RayHit> nearest;
  Cast(ray, radius, maxDistance, filter, [&](const RayHit& hit) {
    // Strictly less, so that of equal hits the first one visited stays.
    if (!nearest || hit.distance < nearest->distance) nearest = hit;
  });
  return nearest;
}

std::vector<RayHit> Physics::RaycastAll(Ray ray, float maxDistance, QueryFilter filter) {
  return SphereCastAll(ray, 0, maxDistance, filter);
}

std::vector<RayHit> Physics::SphereCastAll(Ray ray, float radius, float maxDistance, QueryFilter filter) {
  std::vector<RayHit> hits;
  Cast(ray, radius, maxDistance, filter, [&](const RayHit& hit) { hits.push_back(hit); });
  // Stable, so that equal distances keep the order in which the tree gave them.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 centre, float radius, QueryFilter filter) {
  std::vector<Ref<Collider>> found;
  if (!IsFinite(centre) || !(radius >= 0)) return found;
  // Only the box is capped at kFar; the exact test still gets the full radius.
  WorldForQueries().Tree().Within(Bounds::Around(centre, Vec3(2 * std::min(radius, kFar))),
                                  [&](simulation::Shape& shape) {
                                    if (Passes(shape, filter) && simulation::ReachesSphere(shape, centre, radius))
                                      found.emplace_back(shape.collider);
                                  });
  return found;
}

// Brings the world up to date even if a query has already done so in this frame.
void Physics::SyncTransforms() { World::Current().Synchronise(); }

bool RayFan::Span::Holds(float turn) const {
  const float away = TurnsAway(turn, middle);
  return away >= from && away <= to;
}

bool RayFan::Span::Meets(const Span& other) const {
  // Two spans that cover less than half a turn between them can meet only the short way round.
  if ((to - from) + (other.to - other.from) >= 2) return true;
  // Spans of 0.3 either side of 0.2 and 0.2 either side of 3.8 lie -0.4 apart. The other then
  // covers -0.6 to -0.2 as seen from this middle, which overlaps -0.3 to 0.3.
  const float away = TurnsAway(other.middle, middle);
  return away + other.from <= to && away + other.to >= from;
}

// Points at a shape of the world without owning it and copies its bounds, so it is good only while
// the world stays as it was.
struct RayFan::Candidate {
  const simulation::Shape* shape;
  Bounds bounds;
  Span span;
  simulation::RaysFrom rays;
};

RayFan::RayFan(Vec3 origin, float reach, QueryFilter filter) : RayFan(origin, reach, filter, kForward, 180) {}
// The moves and the destructor are defined here because the vector needs Candidate complete, which
// the header only declares.
RayFan::RayFan(RayFan&&) noexcept = default;
RayFan& RayFan::operator=(RayFan&&) noexcept = default;
RayFan::~RayFan() = default;

RayFan::RayFan(Vec3 origin, float reach, QueryFilter filter, Vec3 facing, float halfAngle)
    : origin_(origin), reach_(reach), filter_(filter) {
  // A half angle that is not a number ends up here too, as does a facing straight up or down,
  // which has no turn. The wedge then stays whole.
  if (!(halfAngle < 180) || !IsFinite(facing) || (facing.x == 0 && facing.z == 0)) {
    Gather(Bounds::Around(origin, Vec3(2 * reach)));
    return;
  }
  const float yaw = YawOf(facing), half = std::max(halfAngle, 0.0f);
  wedge_ = {TurnOf(facing.x, facing.z), 0, 0};
  Bounds around{origin - kUp * reach, origin + kUp * reach};
  for (const float edge : {yaw - half, yaw + half}) {
    const Vec3 direction = YawDirection(edge);
    const float away = TurnsAway(TurnOf(direction.x, direction.z), wedge_.middle);
    wedge_.from = std::min(wedge_.from, away - kTurnMargin);
    wedge_.to = std::max(wedge_.to, away + kTurnMargin);
    around.Add(origin + direction * reach);
  }
  // The arc bulges beyond its two ends where it passes an axis. With a reach of 10 and 60 degrees
  // either side of kForward, the ends lie only 5 forward, but the arc reaches 10.
  for (const Vec3& axis : {kRight, -kRight, kForward, -kForward}) {
    if (wedge_.Holds(TurnOf(axis.x, axis.z))) around.Add(origin + axis * reach);
  }
  Gather(around);
}

void RayFan::Gather(const Bounds& around) {
  if (!IsFinite(origin_) || !(reach_ > 0) || reach_ > Physics::kFar) return;
  WorldForQueries().Tree().Within(around, [&](simulation::Shape& shape) {
    if (!Passes(shape, filter_)) return;
    const Bounds bounds = simulation::Grown(shape.bounds, 0.001f);
    const Span span = SpanOf(bounds, origin_);
    if (wedge_.Meets(span)) candidates_.push_back({&shape, bounds, span, {origin_, shape}});
  });
}

RayFan::Span RayFan::SpanOf(const Bounds& bounds, Vec3 origin) {
  const Vec2 low = Vec2(bounds.min.x, bounds.min.z) - Vec2(origin.x, origin.z);
  const Vec2 high = Vec2(bounds.max.x, bounds.max.z) - Vec2(origin.x, origin.z);
  if (low.x <= 0 && high.x >= 0 && low.y <= 0 && high.y >= 0) return {};  // Above or below it, any turn may meet it.
  const Vec2 middle = (low + high) / 2.0f;
  Span span{TurnOf(middle.x, middle.y), 0, 0};
  // Seen from outside, a box is widest between two of its corners. For x from 1 to 3 and z from -1
  // to 1 round a zero origin, the middle is at turn 0 and the corners lie at -0.5, 0.25, 0.5 and
  // -0.25, so the span is -0.5 to 0.5 before the margin.
  for (const Vec2& corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
    const float away = TurnsAway(TurnOf(corner.x, corner.y), span.middle);
    span.from = std::min(span.from, away);
    span.to = std::max(span.to, away);
  }
  span.from -= kTurnMargin;
  span.to += kTurnMargin;
  return span;
}

std::optional<RayHit> RayFan::Raycast(Vec3 direction, float maxDistance) const {
  // Shapes beyond the reach were never gathered, so a longer ray has to ask the world.
  if (!(maxDistance <= reach_)) return Physics::Raycast({origin_, direction}, maxDistance, filter_);
  if (!IsFinite(direction) || !(maxDistance > 0)) return std::nullopt;
  const Vec3 travel = Normalized(direction) * maxDistance;
  if (travel == Vec3(0)) return std::nullopt;
  // An upright ray has no turn to compare, so it relies on the candidates only if they were
  // gathered all round, and then skips the test of spans.
  const bool upright = travel.x == 0 && travel.z == 0;
  const float turn = upright ? 0 : TurnOf(travel.x, travel.z);
  if (upright ? !wedge_.IsWhole() : !wedge_.Holds(turn))
    return Physics::Raycast({origin_, direction}, maxDistance, filter_);
  std::optional<simulation::Impact> nearest;
  const simulation::Shape* nearestShape = nullptr;
  const Vec3 inverse = 1.0f / travel;
  for (const auto& [shape, bounds, span, rays] : candidates_) {
    // The shapes come in the order of their ids, as the tree gives them to a single ray, so ties go the same way.
    if (!upright && !span.Holds(turn)) continue;
    // Spares the exact test for shapes that lie in the right direction but too high, too low or
    // too far.
    if (!Crosses(bounds, origin_, travel, inverse)) continue;
    const auto impact = rays.Cast(travel);
    if (impact && (!nearest || impact->share < nearest->share)) {
      nearest = impact;
      nearestShape = shape;
    }
  }
  if (!nearest) return std::nullopt;
  return RayHit{nearestShape->collider, nearest->point, nearest->normal, nearest->share * maxDistance};
}

}  // namespace engine
