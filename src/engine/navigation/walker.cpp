/*
 * Moves one agent along its path with the help of Detour's crowd. In each frame CatchUp puts it on
 * the map and plans if need be, Steer gives the crowd a wanted velocity, and after the crowd's
 * update Move takes over the result and places the object. The spot on the mesh, the corridor of
 * polygons and the corners ahead describe the same path and are renewed together. The destination
 * outlives a map, so the path can be planned anew on the next one.
 */
#include "engine/navigation/walker.h"

#include "engine/base/log.h"
#include "engine/physics/physics.h"

namespace engine::navigation {
namespace {

// The least braking, so that an agent with a low acceleration still stops briskly.
constexpr float kBraking = 8;
constexpr float kCornering = 30;
constexpr float kArrived = 0.02f;
constexpr float kSeesOthersWithin = 2;

/// Two agents cannot pass in a doorway. One that has been held up this long squeezes by for a while.
constexpr float kPatience = 0.6f;
constexpr float kSqueezeTime = 1;

/// Not-a-number gives 0.
float Limited(float value, float max) { return value > 0 ? std::min(value, max) : 0; }

/// The mesh lies only roughly on the floor.
float FloorHeight(Vec3 onMesh) {
  // From a step above the mesh to two steps below it, 0.4 m. Anything with a body is passed over,
  // or agents would climb onto loose things.
  const Ray down{onMesh + kUp * NavMesh::kStepHeight, -kUp};
  for (const RayHit& hit : Physics::RaycastAll(down, 3 * NavMesh::kStepHeight, {LayerMask::All(), Triggers::Ignore})) {
    if (!hit.collider->AttachedBody()) return hit.point.y;
  }
  return onMesh.y;
}

}  // namespace

Walker::Walker(NavAgent& agent) : agent_(agent) { corridor_.init(Map::kMaxPolygons); }

bool Walker::HeadFor(Vec3 destination, Map* map) {
  if (map) {
    // Planning starts from spot_, which is stale if the object has been moved since the last
    // frame.
    CatchUp(*map);
    return map_ && Plan(destination);
  }
  // Drops the old corners as well, so that the path counts as pending until CatchUp plans it.
  ForgetDestination();
  destination_ = destination;
  return true;
}

void Walker::ForgetDestination() {
  destination_.reset();
  ahead_ = {};
}

void Walker::LeaveMap() {
  if (map_) std::exchange(map_, nullptr)->Crowd().removeAgent(slot_);
  // With no known place, the next CatchUp enters a map again.
  placedAt_.reset();
  ahead_ = {};
}

void Walker::CatchUp(Map& map) {
  // Differs if the walker is on no map yet or if something else has moved the object.
  if (placedAt_ != agent_.Object().Position()) EnterMap(map);
  if (!destination_ || HasPath() || (map_ && Plan(*destination_))) return;
  Log::Warning("{}: it or its destination is off the navigation mesh", agent_.DebugName());
  ForgetDestination();
}

void Walker::EnterMap(Map& map) {
  LeaveMap();
  // Noted before the search, so an agent off the mesh is not looked up again until it moves.
  placedAt_ = agent_.Object().Position();
  const std::optional<Spot> spot = map.Locate(*placedAt_);
  const dtCrowdAgentParams params = CrowdParams(0, false);
  // Also negative when the crowd is full.
  slot_ = spot ? map.Crowd().addAgent(&spot->point.x, &params) : -1;
  if (slot_ < 0) {
    velocity = Vec3(0);
    return;
  }
  map_ = &map;
  spot_ = *spot;  // NOLINT(bugprone-unchecked-optional-access): without a spot there is no slot, and it returned above
  // How far the object stands from its place on the floor. PlaceObject wears this down bit by bit,
  // so the agent does not jump onto the mesh.
  offMesh_ = *placedAt_ - Vec3(spot_.point.x, FloorHeight(spot_.point), spot_.point.z);
}

bool Walker::Plan(Vec3 destination) {
  const std::optional<Route> route = map_->Plan(spot_, destination);
  // Nothing has been touched yet, so a failed plan keeps the old path.
  if (!route) return false;
  destination_ = destination;
  // The reset sets the position, the next call only the target and the polygons.
  corridor_.reset(spot_.polygon, &spot_.point.x);
  corridor_.setCorridor(&route->end.x, route->polygons.data(), static_cast<int>(route->polygons.size()));
  LookAhead();
  return true;
}

void Walker::LookAhead() {
  const std::span polygons(corridor_.getPath(), corridor_.getPathCount());
  ahead_.corners = map_->Corners(spot_.point, ToVec3(corridor_.getTarget()), polygons);
  // A corner that it is standing on gives no direction.
  while (ahead_.corners.size() > 2 && glm::length(Flat(ahead_.corners[1] - spot_.point)) < kArrived) {
    ahead_.corners.erase(ahead_.corners.begin() + 1);
  }
  // Steering reads corners[1], so there are always two, if need be both at the spot, which means
  // no distance left.
  ahead_.corners.resize(std::max<std::size_t>(ahead_.corners.size(), 2), spot_.point);
}

void Walker::Steer(float dt) {
  if (!map_) return;
  if (HasPath() && !agent_.isStopped && HasArrived()) {
    ForgetDestination();
    velocity = Vec3(0);
  }
  // Pressed against someone it keeps up its effort, but a halt from outside starts it from rest.
  pace_ = velocity == Vec3(0) ? 0 : std::max(pace_, glm::length(velocity));
  pace_ = PaceFor(dt);
  // Without a path it brakes in the direction in which it was moving.
  const Vec3 wanted = Normalized(HasPath() ? Flat(ahead_.corners[1] - spot_.point) : velocity) * pace_;

  dtCrowdAgent& inCrowd = InCrowd();
  const dtCrowdAgentParams params = CrowdParams(pace_, inCrowd.nneis > 0 && pace_ > 0);
  map_->Crowd().updateAgentParameters(slot_, &params);
  map_->Crowd().requestMoveVelocity(slot_, &wanted.x);
  // The crowd accelerates from its own velocity, so one set from outside has to be copied in.
  std::copy_n(&velocity.x, 3, inCrowd.vel);
}

float Walker::PaceFor(float dt) const {
  const float acceleration = Limited(agent_.acceleration, 1000);
  const float braking = std::max(acceleration, kBraking);
  const float top = HasPath() && !agent_.isStopped ? Limited(agent_.speed, kMaxSpeed) : 0;
  const float pace = MoveTowards(pace_, top, (top > pace_ ? acceleration : braking) * dt);
  if (!HasPath()) return pace;
  const float left = std::max(0.0f, RemainingDistance() - Limited(agent_.stoppingDistance, 1000));
  // The root is the speed from which it can just brake to a halt in the distance left: 4 m/s for 1
  // m at a braking of 8. The last term prevents overshooting within a frame: with 0.01 m left and
  // a dt of 0.02 it allows 0.5 m/s.
  return std::min({pace, agent_.autoBraking ? std::sqrt(2 * braking * left) : pace, left / dt});
}

dtCrowdAgentParams Walker::CrowdParams(float pace, bool avoids) const {
  // While squeezing it hardly looks for neighbours and does not avoid them, so it can push past.
  const bool squeezes = squeezingFor_ > 0;
  return {
      .radius = Limited(agent_.radius, 1),
      .height = NavMesh::kHeadroom,
      .maxAcceleration = std::max(kCornering, Limited(agent_.acceleration, 1000)),
      .maxSpeed = pace,
      .collisionQueryRange = squeezes ? 0.001f : kSeesOthersWithin,
      .pathOptimizationRange = 1,
      .updateFlags = static_cast<unsigned char>(avoids && !squeezes ? DT_CROWD_OBSTACLE_AVOIDANCE : 0),
  };
}

// Beside someone who stands on the destination is as near as it can get.
bool Walker::HasArrived() {
  const float left = RemainingDistance() - Limited(agent_.stoppingDistance, 1000);
  const dtCrowdAgent& self = InCrowd();
  // The other must be standing, which its maxSpeed of 0 shows, on the destination and right beside
  // this one. For two radii of 0.3 that means less than 0.6 m from the end of the path, less than
  // 0.75 m from this agent, and less than 1.2 m left to go.
  const auto isInTheWay = [&](const dtCrowdNeighbour& neighbour) {
    const dtCrowdAgent& other = *map_->Crowd().getAgent(neighbour.idx);
    const float apart = self.params.radius + other.params.radius;
    return other.active && other.params.maxSpeed == 0 && left < 2 * apart &&
           glm::distance(ToVec3(other.npos), ahead_.corners.back()) < apart &&
           glm::distance(ToVec3(other.npos), spot_.point) < apart + 0.15f;
  };
  return left < kArrived || std::any_of(self.neis, self.neis + self.nneis, isInTheWay);
}

void Walker::Move(float dt) {
  if (!map_) return;
  dtCrowdAgent& inCrowd = InCrowd();
  if (pace_ == 0 || !IsFinite(ToVec3(inCrowd.npos))) {
    // It stands firm, whoever pushes.
    velocity = Vec3(0);
    // The crowd may have shifted it during the update, so its old place is written back.
    std::copy_n(&spot_.point.x, 3, inCrowd.npos);
    inCrowd.corridor.reset(spot_.polygon, &spot_.point.x);
    return;
  }
  // Taken before the spot and the corners change, to measure the progress of this frame.
  const float remainingBefore = RemainingDistance();
  velocity = Flat(ToVec3(inCrowd.vel));
  spot_ = {inCrowd.corridor.getFirstPoly(), ToVec3(inCrowd.npos)};
  if (HasPath()) {
    // Carries the start of the corridor along to the new spot, so that LookAhead sees only the way
    // that remains.
    corridor_.movePosition(&spot_.point.x, map_->Query(), map_->Filter());
    LookAhead();
    WatchForJam((remainingBefore - RemainingDistance()) / dt, dt);
  }
  PlaceObject(dt);
}

void Walker::WatchForJam(float progress, float dt) {
  squeezingFor_ = std::max(0.0f, squeezingFor_ - dt);
  // Under 30% of the intended pace counts as held up, so at 2 m/s anything below 0.6. Better
  // frames count back down instead of clearing the time, so a brief gain does not start the wait
  // over.
  jammedFor_ = progress < 0.3f * pace_ ? jammedFor_ + dt : std::max(0.0f, jammedFor_ - dt);
  if (jammedFor_ < kPatience) return;
  jammedFor_ = 0;
  squeezingFor_ = kSqueezeTime;
}

void Walker::PlaceObject(float dt) {
  SceneObject& object = agent_.Object();
  // At least 1 m/s, so that the rest also vanishes at a crawl. At a pace of 2, an offset of 0.5 m
  // is gone in a quarter of a second.
  offMesh_ = MoveTowards(offMesh_, Vec3(0), std::max(pace_, 1.0f) * dt);
  object.SetPosition(Vec3(spot_.point.x, FloorHeight(spot_.point), spot_.point.z) + offMesh_);
  // Read back from the object, or CatchUp would take this very move for a warp.
  placedAt_ = object.Position();
  // A velocity near zero gives no reliable direction to face.
  if (agent_.updateRotation && glm::length(velocity) > 0.01f) {
    object.SetRotation(
        RotateTowards(object.Rotation(), LookRotation(velocity), Limited(agent_.angularSpeed, 1e4f) * dt));
  }
}

}  // namespace engine::navigation
