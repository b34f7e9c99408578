#pragma once

#include "engine/navigation/nav_agent.h"
#include "game/core/prelude.h"

namespace game {

/// An enemy's round. Without points, the place where it starts is its only one.
class PatrolPoints : public Component {
 public:
  static void Describe(Schema<PatrolPoints>& schema);

  // Its head turns to a child who is this near and this much ahead.
  LayerMask playerMask;
  float headRadius = 1.5f;
  float maxLookAngle = 70;

  float waitTime = 0.5f;  ///< Seconds at each point.
  bool AgentAtStartPos = false;

  const std::vector<Ref<Transform>>& Waypoints() const { return patrolPoints_; }
  void AssignWaypoints(std::vector<Ref<Transform>> points);

  Transform& CurrentPoint() const { return *patrolPoints_.at(currentPoint_); }

  /// The current point, after which the next is current.
  Transform& GetNext();
  void GetNextPointOnExit();
  float WaitLeft() const { return waitLeft_; }

  /// True once, when the agent has arrived and has waited there. To be asked at every step.
  bool HasReached(NavAgent& agent);

  /// Walks to the current point, faces its way, and sets AgentAtStartPos.
  void ReturnToStart(NavAgent& agent);

  /// Gives that up on the way.
  void CancelReturn() const { returning_.Stop(); }

 private:
  void OnEnable() override { currentPoint_ = 0; }
  void OnStart() override;

  Routine WalkBack(Ref<NavAgent> agent);

  std::vector<Ref<Transform>> patrolPoints_;
  std::size_t currentPoint_ = 0;
  float waitLeft_ = 0;
  RoutineHandle returning_;
};

}  // namespace game
