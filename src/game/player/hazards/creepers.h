#pragma once

#include "game/core/prelude.h"

namespace game {

/// What walks from waypoint to waypoint from the moment that it exists.
class Creeper : public Component {
 public:
  static void Describe(Schema<Creeper>& schema);

  std::vector<Ref<Transform>> waypoints;
  float speed = 0;
  int currentWaypointIndex = 0;

 protected:
  Vec3 Waypoint() const { return waypoints[currentWaypointIndex]->Position(); }
  /// True once `body` is at the current waypoint.
  bool Creep(Transform& body, float dt) const;
  void TurnToNextWaypoint() { currentWaypointIndex = (currentWaypointIndex + 1) % std::ssize(waypoints); }
};

/// Walks a crab round a loop, with a rest at each waypoint.
class CrabMovement : public Creeper {
 public:
  static void Describe(Schema<CrabMovement>& schema);

  CrabMovement() { speed = 2; }

  Ref<SceneObject> Crab;
  float pauseDuration = 1;
  float rotationSpeed = 5;

  /// Seconds until it walks on.
  float RestLeft() const { return restLeft_; }

 private:
  void OnStart() override;
  void OnFrame(float dt) override;

  float restLeft_ = 0;
};

/// Moves its own object along a path, without turning it.
class SpiderMovement : public Creeper {
 public:
  static void Describe(Schema<SpiderMovement>& schema);

  SpiderMovement() { speed = 5; }

  bool loop = true;

 private:
  void OnFrame(float dt) override;
};

}  // namespace game
