#pragma once

#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigidbody.h"
#include "game/core/prelude.h"

namespace game {

class AI_MinionAnimator;
class AI_MinionSFX;

/// Keeps a follower with the child: close by it copies the child's motion, and once left behind it finds its own way.
class AI_MinionMovement : public Component {
 public:
  static void Describe(Schema<AI_MinionMovement>& schema);

  AI_MinionAnimator& AI_Animator() const { return *animator_; }
  /// A squared distance.
  float MaxCopyDistance() const;

  void StartMovement(Ref<Transform> leader);
  /// For good.
  void StopMovement();
  /// It is out of sight in between.
  void PauseMovement();
  void ResumeMovement();

  void EnableCopy();
  void DisableCopy();
  void EnableNavMesh();
  void DisableNavMesh();
  void SwitchToNavMesh();
  void SwitchToCopy();
  void CopyPosition(Vec3 velocity);
  void CopyRotation(Quat rotation);
  Routine NavMeshRoutine();

 private:
  void OnCreate() override;
  void OnEnable() override;
  float SquaredGap() const;

  float distance2Leader_ = 1;

  Ref<NavAgent> agent_;
  Ref<Rigidbody> rb_;
  Ref<AI_MinionAnimator> animator_;
  Ref<AI_MinionSFX> sounds_;
  Ref<Transform> leader_;
  RoutineHandle navMeshRoutine_;
  Vec3 tempLocalScale_{1};
  bool isCopying_ = false;
  bool enabaleMovement_ = true;
  bool pausedMovement_ = false;
};

}  // namespace game
