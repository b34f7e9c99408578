#pragma once

#include "game/core/prelude.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// How to throw at `angle` degrees so as to pass through `to`. Nothing if the angle is too flat for that.
std::optional<Vec3> LaunchVelocity(Vec3 from, Vec3 to, float angle);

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

  bool IsItemInHand() const { return throwObject && throwObject->Parent() == handBone; }
  Routine Fly();
  Routine FlyBallistic(Vec3 target, Vec3 velocity);
  Routine FlyKinematic(Vec3 target);
  void Land();
  Ref<Rigidbody> SetItemFree(bool free);
};

}  // namespace game
