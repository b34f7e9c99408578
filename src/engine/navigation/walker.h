#pragma once

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_map.h"

namespace engine::navigation {

/// A NavAgent on the map. It follows its own path, so that plans are there at once and arrivals are exact, and asks the
/// crowd for a velocity; the crowd keeps it on the mesh and clear of the others.
class Walker {
 public:
  static constexpr float kMaxSpeed = 100;

  explicit Walker(NavAgent& agent);

  Vec3 velocity{0};

  /// Without a map the plan waits for one.
  bool HeadFor(Vec3 destination, Map* map);
  void ForgetDestination();

  const std::optional<Vec3>& Destination() const { return destination_; }
  bool HasPath() const { return !ahead_.corners.empty(); }
  float RemainingDistance() const { return ahead_.Length(); }

  void LeaveMap();

  // A frame.
  void CatchUp(Map& map);
  void Steer(float dt);
  void Move(float dt);

 private:
  dtCrowdAgent& InCrowd() { return *map_->Crowd().getEditableAgent(slot_); }
  void EnterMap(Map& map);
  bool Plan(Vec3 destination);
  void LookAhead();
  float PaceFor(float dt) const;
  dtCrowdAgentParams CrowdParams(float pace, bool avoids) const;
  bool HasArrived();
  void WatchForJam(float progress, float dt);
  void PlaceObject(float dt);

  NavAgent& agent_;
  Map* map_ = nullptr;  ///< Null while it is not on one.
  int slot_ = -1;
  Spot spot_{};
  Vec3 offMesh_{0};  ///< From the mesh to where it was put. It walks this off.
  std::optional<Vec3> placedAt_;

  std::optional<Vec3> destination_;
  dtPathCorridor corridor_;
  NavPath ahead_;
  float pace_ = 0;  ///< The speed that it is trying for.
  float jammedFor_ = 0;
  float squeezingFor_ = 0;
};

}  // namespace engine::navigation
