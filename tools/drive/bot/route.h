#pragma once

#include <optional>

#include "drive/bot/floor_plan.h"
#include "drive/bot/forecast.h"

namespace drive {

struct RouteQuestion {
  const FloorPlan& plan;
  const FloorPlan::Distances& toGoal;
  const Forecast& forecast;
  engine::Vec3 start;
  float speed;
  bool mindDanger;
  float caution;  ///< Seconds that it is worth to stay out of a cone for one tick.
};

/// Searches space and time for the best way to the goal, and gives where to be one tick from now: nothing if it is best
/// to wait.
std::optional<engine::Vec3> NextStep(const RouteQuestion& question);

}  // namespace drive
