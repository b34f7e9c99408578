#pragma once

#include <map>

#include "engine/physics/simulation/geometry.h"

namespace engine::simulation {

/// A place at which the solver keeps two shapes apart.
struct Support : Gap {
  float impulse = 0;
};

/// Two shapes that are near each other. The first has a body.
struct Pair {
  Shape* first;
  Shape* second;
  long seenInStep = 0;
  bool isTrigger = false;
  bool touching = false;
  bool announced = false;  ///< It has had its enter and no exit.
  bool settled = false;    ///< What was found holds until one of the two changes.
  std::vector<Support> supports;
};

/// By the ids of the shapes, the lower first, which fixes the order of solving and of calls.
using Pairs = std::map<std::pair<int, int>, Pair>;

/// Finds the supports of two solid shapes that may meet within `dt`.
void FindSupports(Pair& pair, float dt);

/// Drops the supports that a shape has on the seams of a surface that it already lies against. `pairs` are all those
/// in which it is the first.
void SmoothSeams(std::span<Pair* const> pairs);

/// Finds out whether two shapes that do not push each other touch, or have done so on the way here.
void FindTouch(Pair& pair, Vec3 relativeTravel);

}  // namespace engine::simulation
