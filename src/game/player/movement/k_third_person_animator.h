#pragma once

#include "game/player/movement/k_third_person_motor.h"
#include "game/player/player_states.h"

namespace game {

/// Tells the rig's animator how the motor moves, and what the game asks the child to show.
class kThirdPersonAnimator : public kThirdPersonMotor {
 public:
  static void Describe(Schema<kThirdPersonAnimator>& schema);

  // The caps of inputMagnitude.
  static constexpr float kWalk = 0.5f;
  static constexpr float kRun = 1;
  static constexpr float kSprint = 1.5f;

  AnimatorStateInfo baseLayerInfo;

  /// Where an AnimatorEvent arrives. Hop, Roll, Hulk and Float switch their look on and off in turn.
  void SetAnimatorStates(PlayerStates state);

  virtual void UpdateAnimator();
  virtual void AnimatorLayerControl();
  virtual void SetAnimatorMoveSpeed(const kMovementSpeed& speed);
  virtual void SetActionState(int state);
  virtual bool IsAnimatorTag(std::string_view tag) const;

  /// Called each frame, it brings the child to that pose while the current state plays from `start` to `end`.
  virtual void MatchTarget(Vec3 position, Quat rotation, float start, float end);

 private:
  void Dance();

  float verticalSpeed_ = 0;
  float horizontalSpeed_ = 0;
};

}  // namespace game
