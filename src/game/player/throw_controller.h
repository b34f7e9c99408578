#pragma once

#include "game/core/prelude.h"

namespace game {

struct Throwables;

/// Puts the task's item in the child's hand, and throws or gives it when the child reaches the prank area.
class ThrowController : public Component {
 public:
  static void Describe(Schema<ThrowController>& schema);

  Ref<SceneObject> handBone;
  Ref<SceneObject> throwObject;  ///< The item, from the pick-up on.
  float gravity = 9.81f;         ///< Of the arc that is taken when the task's angle is too flat.

  void ActivateObjectInHand();
  void DisableInHandObject();
  void EnableInHandObject();

  /// Turns to the target. A gift is handed over at once; a throw waits for OnThrowEvent.
  void ThrowObject();

  /// The hand lets go.
  void OnThrowEvent();

 private:
  void OnEnable() override;

  Routine Fly();
  Routine FlyBallistic(Vec3 velocity, float duration);
  Routine FlyKinematic();
  void Land();
  void SetItemFree(bool free);

  RoutineHandle flight_;
  bool isInFlight_ = false;
};

}  // namespace game
