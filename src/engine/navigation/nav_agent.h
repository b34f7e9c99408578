#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {

namespace navigation {
class Walker;
}

/// Walks its object over the navigation mesh and round other agents. Its fields may change at any time.
///
/// Setting the transform warps it, and it goes on to its destination from there. One that is not walking stays exactly
/// where it is put, also off the mesh. Disabling it makes it forget its destination.
class NavAgent : public Component {
 public:
  static void Describe(Schema<NavAgent>& schema);

  NavAgent();
  ~NavAgent() override;

  float speed = 3.5f;
  float acceleration = 8;    ///< How fast it gathers speed. It always brakes and corners briskly.
  float angularSpeed = 360;  ///< Degrees a second.
  float stoppingDistance = 0;
  float radius = 0.3f;         ///< Toward other agents.
  bool updateRotation = true;  ///< Whether it faces the way it walks.
  bool autoBraking = true;     ///< Off, it keeps its speed up to the destination, as one must to catch something.
  bool isStopped = false;      ///< It halts, and keeps its path.

  /// False, and nothing changes, if the agent is disabled or the place is out of the mesh's reach. A place that cannot
  /// be walked to is approached as near as can be.
  bool SetDestination(Vec3 destination);

  /// Its own position when it has none.
  Vec3 Destination() const;
  void ResetPath();

  std::optional<NavPath> CalculatePath(Vec3 goal) const { return NavMesh::FindPath(Object().Position(), goal); }

  /// It has a destination and waits for the mesh, which is built later in the frame.
  bool IsPathPending() const;

  /// A path ends on arrival, when the velocity becomes exactly zero.
  bool HasPath() const;

  /// Along the path. It is 0 without one and infinite while one is pending.
  float RemainingDistance() const;

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<navigation::Walker> walker_;
};

}  // namespace engine
