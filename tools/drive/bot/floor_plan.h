#pragma once

#include <vector>

#include "engine/base/math/math.h"

namespace drive {

/// The level as a grid seen from above, surveyed from its colliders: where the child fits, and what it is like there.
class FloorPlan {
 public:
  static constexpr float kCell = 0.25f;
  static constexpr float kUnreachable = 1e6f;

  using Cell = glm::ivec2;

  struct Ground {
    bool isFree = false;
    bool hidesFromSight = false;
    bool isDeadly = false;
    float nuisance = 0;  ///< Seconds that it is worth to spend one second elsewhere.
    float height = 0;
  };

  /// Metres of walking to one place, from every cell.
  using Distances = std::vector<float>;

  /// `goal` is what the child is after, which is no nuisance even if it is a pad.
  explicit FloorPlan(engine::Vec3 goal);

  Cell CellAt(engine::Vec3 point) const { return Cell(glm::floor((engine::Vec2(point.x, point.z) - corner_) / kCell)); }
  engine::Vec3 CenterOf(Cell cell) const;
  int IndexOf(Cell cell) const { return cell.y * size_.x + cell.x; }
  int CellCount() const { return size_.x * size_.y; }

  /// Outside the plan there is no ground.
  const Ground& At(Cell cell) const;
  bool CanEnter(Cell cell, bool mindDanger) const { return At(cell).isFree && !(mindDanger && At(cell).isDeadly); }
  Cell NearestFree(engine::Vec3 point, bool mindDanger) const;
  bool IsInView(engine::Vec3 eye, engine::Vec3 point) const;

  Distances DistancesTo(engine::Vec3 goal, bool mindDanger) const;

 private:
  engine::Vec2 corner_{0};
  Cell size_{0};
  std::vector<Ground> cells_;
};

}  // namespace drive
