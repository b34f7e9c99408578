#include "engine/physics/simulation/reports.h"
#include "engine/physics/simulation/world.h"

namespace engine::simulation {
namespace {

/// What its transform moves faster than this has been teleported, and has not crossed what lies between.
constexpr float kFastestByHand = 90;

bool IsSimulated(const Shape& shape) { return shape.body && shape.body->IsSimulated(); }

bool IsDynamic(const Shape& shape) { return shape.body && !shape.body->owner.isKinematic; }

bool IsTriggerPair(const Shape& first, const Shape& second) {
  return first.collider.isTrigger || second.collider.isTrigger;
}

/// Limbs of one ragdoll, or a thing and whoever carries it.
bool AreOfOnePiece(const Body& a, const Body& b) {
  const SceneObject& first = a.owner.Object();
  const SceneObject& second = b.owner.Object();
  return (a.family != 0 && a.family == b.family) || first.IsUnder(second) || second.IsUnder(first);
}

/// All that the shape may touch within a step.
Bounds ReachOf(const Shape& shape, float dt) {
  const float rimTravel = glm::length(shape.body->spin) * glm::length(shape.localBounds.Size()) / 2 * dt;
  return Swept(Grown(shape.bounds, 2 * kSkin + rimTravel), shape.body->velocity * dt);
}

Vec3 TravelOf(const Shape& shape, float dt) {
  const Vec3 travel = shape.pose.position - shape.lastStepPosition;
  if (glm::length(travel) <= kFastestByHand * std::max(dt, Clock::RealDelta())) return travel;
  return IsDynamic(shape) ? shape.body->velocity * dt : Vec3(0);
}

}  // namespace

void World::Step(float dt) {
  ++steps_;
  for (Body* body : bodies_) body->BeginStep();
  Synchronise();
  for (Body* body : bodies_) body->Accelerate(Settings().gravity, dt);

  const std::vector<Pair*> solid = FindSolidPairs(dt);
  solver_.Solve(bodies_, solid, joints_, dt);
  for (Body* body : bodies_) body->Advance(dt);
  SettleSleep(solid);

  ShowBodies(1);
  for (const auto& shape : shapes_) {
    if (shape->body) Synchronise(*shape);
  }
  FindTouches(dt);
}

std::vector<Pair*> World::FindSolidPairs(float dt) {
  std::vector<Pair*> solid;
  for (const auto& shape : shapes_) {
    if (!IsSimulated(*shape) || shape->collider.isTrigger) continue;
    const std::size_t begin = solid.size();
    tree_.Within(ReachOf(*shape, dt), [&](Shape& other) {
      Pair* pair = other.collider.isTrigger ? nullptr : Claim(*shape, other);
      if (!pair) return;
      FindSupports(*pair, dt);
      if (pair->touching || !pair->supports.empty()) solid.push_back(pair);
    });
    SmoothSeams(std::span(solid).subspan(begin));
  }
  // A sleeper gives way in the very step in which it is struck, and finds its own supports in the next.
  for (const Pair* pair : solid) {
    if (IsDynamic(*pair->second) && pair->first->body->IsStirring()) pair->second->body->Wake();
  }
  return solid;
}

void World::FindTouches(float dt) {
  const auto examine = [&](Shape& shape, Shape& other) {
    // Those that are about to push each other for the first time are left to the next step's solving.
    const bool pushes = !IsTriggerPair(shape, other) && (IsDynamic(shape) || IsDynamic(other));
    if (pushes && (IsSimulated(shape) || IsSimulated(other)) && !pairs_.contains(std::minmax(shape.id, other.id)))
      return;
    if (Pair* pair = Claim(shape, other)) FindTouch(*pair, TravelOf(shape, dt) - TravelOf(other, dt));
  };
  for (const auto& shape : shapes_) {
    if (!shape->body && !shape->changed) continue;
    const Vec3 travel = TravelOf(*shape, dt);
    tree_.Within(Swept(Grown(shape->bounds, 2 * kSkin), -travel), [&](Shape& other) {
      if (shape->body) {
        examine(*shape, other);
      } else if (other.body) {
        examine(other, *shape);
      }
    });
  }
  for (const auto& shape : shapes_) {
    shape->lastStepPosition = shape->pose.position;
    shape->changed = false;
  }
}

// Bodies that touch or are joined fall asleep together.
void World::SettleSleep(std::span<Pair* const> pairs) {
  const auto link = [](Body& a, Body& b) {
    if (a.IsStirring()) b.Wake();
    if (b.IsStirring()) a.Wake();
  };
  for (const Pair* pair : pairs) {
    if (pair->touching && IsDynamic(*pair->second)) link(*pair->first->body, *pair->second->body);
  }
  for (const Joint& joint : joints_) link(*joint.parent, *joint.child);
  for (Body* body : bodies_) {
    if (body->IsSimulated() && body->IsDrowsy()) body->Sleep();
  }
}

void World::SendReports() {
  std::vector<Report> exits;
  std::vector<Report> reports;
  for (auto& [ids, pair] : pairs_) {
    const bool touching = pair.touching && pair.seenInStep == steps_;
    if (touching) reports.emplace_back(pair, pair.announced ? Report::Moment::Stay : Report::Moment::Enter);
    if (!touching && pair.announced) exits.emplace_back(pair, Report::Moment::Exit);
    pair.announced = touching;
  }
  std::erase_if(pairs_, [&](const auto& entry) { return entry.second.seenInStep != steps_; });

  // Exits go first: what is undone on leaving one zone must not undo the entering of the next.
  for (const std::vector<Report>* batch : {&exits, &reports}) {
    for (const Report& report : *batch) {
      if (Find(report.Ids().first) && Find(report.Ids().second)) report.TellBothSides();
    }
  }
}

bool World::Meet(const Shape& first, const Shape& second) const {
  if (first.body == second.body) return false;
  if (second.body && AreOfOnePiece(*first.body, *second.body)) return false;
  return Settings().Meet(first.collider.Object().layer, second.collider.Object().layer);
}

// Null if the two ignore each other, or if this step has dealt with them already.
Pair* World::Claim(Shape& first, Shape& second) {
  if (!Meet(first, second)) return nullptr;
  Pair& pair = pairs_[std::minmax(first.id, second.id)];
  if (std::exchange(pair.seenInStep, steps_) == steps_) return nullptr;
  const bool isTrigger = IsTriggerPair(first, second);
  if (isTrigger != pair.isTrigger) pair = {.seenInStep = steps_, .isTrigger = isTrigger};
  if (pair.first != &first) {
    for (Support& support : pair.supports) support.normal = -support.normal;
  }
  pair.first = &first;
  pair.second = &second;
  return &pair;
}

}  // namespace engine::simulation
