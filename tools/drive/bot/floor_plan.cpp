/*
 * Surveys the level into a grid and answers questions about it. The constructor casts a ray down
 * at each cell and looks at the colliders around knee height, storing whether the child fits, what
 * kills or delays it and what blocks sight. Walking distances, the nearest free cell and lines of
 * sight are then read from those cells without touching physics again. The answers therefore
 * describe the level, and the child's power-ups, at the moment of the survey.
 */
#include "drive/bot/floor_plan.h"

#include <algorithm>
#include <queue>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_manager.h"
#include "game/level/levels_manager.h"
#include "game/player/hazards/creepers.h"

namespace drive {
namespace {

using namespace engine;

constexpr float kChildRadius = 0.3f;
// How far around the knee hazards and nuisances are noticed. It is wider than the child, so the
// plan keeps some distance from them.
constexpr float kWideBerth = 0.5f;
constexpr float kKnee = 0.38f;

bool IsAnyOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

bool Has(game::PowerUps power) { return game::LevelsManager::Instance().CheckActivePowerUp(power, true); }

// Each power-up lifts only its own hazard: the balloon "Death", the hoverboard "Cactus".
bool IsDeadly(const SceneObject& object) {
  return (object.tag == "Death" && !Has(game::PowerUps::Balloon)) ||
         (object.tag == "Cactus" && !Has(game::PowerUps::hoverboard));
}

bool StandsInTheWay(const Collider& collider) {
  const Ref<Rigidbody> body = collider.AttachedBody();
  const SceneObject& object = collider.Object();
  if (object.layer.Name() == "Pool" && Has(game::PowerUps::Swim)) return false;
  // Triggers, doors and bodies that physics moves do not block a cell. A collider without a body
  // counts as fixed.
  return !collider.isTrigger && (!body || body->isKinematic) && object.tag != "Door" &&
         IsAnyOf(object.layer.Name(), {"Default", "Obstacles", "Props", "Pool", "Crawl"});
}

/// Pads and cages would start a video if the child lingered on them.
float NuisanceOf(const SceneObject& object) {
  if (object.tag == "Web") return 40;  // It slows the child long after.
  const bool slows = IsAnyOf(object.tag, {"Slippery", "Sticky", "Tricky"});
  const bool tempts = object.tag == "CustomItem" || IsAnyOf(object.layer.Name(), {"PowerUp", "Trail", "Pet"});
  return slows || tempts ? 4 : 0;
}

FloorPlan::Ground Survey(Vec3 above, Vec3 goal, LayerMask groundLayer) {
  FloorPlan::Ground ground;
  // The ray meets only the ground layer, so it passes through furniture and finds the floor
  // beneath. Without a hit the cell stays not free.
  const std::optional<RayHit> floor = Physics::Raycast({above, -kUp}, Physics::kFar, {groundLayer, Triggers::Ignore});
  if (!floor) return ground;

  ground = {.isFree = true, .isDeadly = IsDeadly(floor->collider->Object()), .height = floor->point.y};
  // Measured from here, low things do not block: one whose top is 0.05 m above the floor is 0.33 m
  // away, more than the child's 0.3.
  const Vec3 knee = floor->point + kUp * kKnee;
  for (const Ref<Collider>& collider : Physics::OverlapSphere(knee, kWideBerth)) {
    const SceneObject& object = collider->Object();
    if (object.GetComponentInParent<game::Creeper>()) continue;  // It will not stay there.
    const float gap = glm::distance(collider->ClosestPoint(knee), knee);
    if (StandsInTheWay(*collider)) {
      ground.isFree &= gap > kChildRadius;
      // A gap of 0 means that the knee point lies inside the obstacle. The margin round it stops
      // walking but not sight.
      ground.hidesFromSight |= gap == 0 && object.layer.Name() == "Obstacles";
    }
    ground.isDeadly |= IsDeadly(object);
    // Things within 0.1 m of the goal, seen from above, add no nuisance, though they can still be
    // deadly.
    if (glm::length(Flat(object.Position() - goal)) > 0.1f)
      ground.nuisance = std::max(ground.nuisance, NuisanceOf(object));
  }
  return ground;
}

}  // namespace

FloorPlan::FloorPlan(Vec3 goal) {
  const Layer groundLayer = Layer::Named("Ground");
  Bounds all;
  for (const Ref<Collider>& collider : FindComponents<Collider>()) {
    if (collider->Object().layer == groundLayer) all.Add(collider->WorldBounds());
  }
  // Without ground the size stays 0, so At() reports every cell as outside and nothing is free.
  if (all.IsEmpty()) return;

  corner_ = {all.min.x, all.min.z};
  size_ = CellAt(all.max) + 1;
  for (int y = 0; y < size_.y; ++y) {
    for (int x = 0; x < size_.x; ++x) {
      const Vec2 center = corner_ + (Vec2(x, y) + 0.5f) * kCell;
      // Cells are appended row by row with x running fastest, which is the order IndexOf() relies
      // on.
      cells_.push_back(Survey({center.x, all.max.y + 1, center.y}, goal, LayerMask::Of(groundLayer)));
    }
  }
}

Vec3 FloorPlan::CenterOf(Cell cell) const {
  const Vec2 center = corner_ + (Vec2(cell) + 0.5f) * kCell;
  return {center.x, 0, center.y};
}

const FloorPlan::Ground& FloorPlan::At(Cell cell) const {
  // The default ground is not free, so callers may ask about cells beyond the edge without
  // checking.
  static const Ground kOutside;
  return cell.x >= 0 && cell.y >= 0 && cell.x < size_.x && cell.y < size_.y ? cells_[IndexOf(cell)] : kOutside;
}

// Looks 5 cells, or 1.25 m, each way. If none can be entered it returns the point's own cell, so
// callers must test `isFree`.
FloorPlan::Cell FloorPlan::NearestFree(Vec3 point, bool mindDanger) const {
  constexpr int kReach = 5;
  Cell best = CellAt(point);
  float bestDistance = kUnreachable;
  for (int y = -kReach; y <= kReach; ++y) {
    for (int x = -kReach; x <= kReach; ++x) {
      const Cell cell = CellAt(point) + Cell(x, y);
      const float distance = glm::length(Flat(point) - CenterOf(cell));
      if (CanEnter(cell, mindDanger) && distance < bestDistance)
        std::tie(best, bestDistance) = std::pair(cell, distance);
    }
  }
  return best;
}

bool FloorPlan::IsInView(Vec3 eye, Vec3 point) const {
  // One blocked cell may be a corner that the real ray passes.
  const int steps = static_cast<int>(glm::distance(eye, point) / kCell * 2);
  int blocked = 0;
  for (int step = 1; step < steps && blocked < 2; ++step) {
    blocked += At(CellAt(glm::mix(eye, point, static_cast<float>(step) / steps))).hidesFromSight;
  }
  return blocked < 2;
}

// Dijkstra's search outwards from the goal, so one run serves every cell. Cells that it cannot
// reach keep `kUnreachable`.
FloorPlan::Distances FloorPlan::DistancesTo(Vec3 goal, bool mindDanger) const {
  Distances distances(cells_.size(), kUnreachable);
  const Cell start = NearestFree(goal, mindDanger);
  if (!At(start).isFree) return distances;

  using Entry = std::tuple<float, int, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  open.emplace(distances[IndexOf(start)] = 0, start.x, start.y);
  while (!open.empty()) {
    const auto [distance, x, y] = open.top();
    open.pop();
    // The queue cannot lower an entry, so an improved cell is queued again and its older, longer
    // entry is dropped here.
    if (distance > distances[IndexOf({x, y})]) continue;
    for (int around = 0; around < 9; ++around) {
      const Cell step(around % 3 - 1, around / 3 - 1), next = Cell(x, y) + step;
      // A rise or drop of more than 0.25 m between neighbours counts as a wall.
      if (!CanEnter(next, mindDanger) || std::abs(At(next).height - At({x, y}).height) > kCell) continue;
      // Nuisance stretches the way: a straight step onto a cell of nuisance 4 counts as 0.25 * 5 =
      // 1.25 m. If danger is not minded, the factor is 1.
      const float further = distance + glm::length(Vec2(step)) * kCell * (1 + mindDanger * At(next).nuisance);
      if (further < distances[IndexOf(next)]) open.emplace(distances[IndexOf(next)] = further, next.x, next.y);
    }
  }
  return distances;
}

}  // namespace drive
