#pragma once

#include "engine/ui/controls/joystick.h"
#include "game/core/prelude.h"

namespace game::OmraTeam::Minigames::Flying {

/// The flight's stick: its base appears where the finger lands and follows a finger that goes beyond its reach.
class CustomDynamicJoystick : public Joystick {
 public:
  static void Describe(Schema<CustomDynamicJoystick>& schema);

  bool IsIdle = false;  ///< Not held; false until it is first let go.

  float MoveThreshold() const { return moveThreshold; }
  void SetMoveThreshold(float threshold) { moveThreshold = std::abs(threshold); }

 private:
  void OnStart() override;
  void OnPress(Vec2 point) override;
  void OnRelease() override;
};

}  // namespace game::OmraTeam::Minigames::Flying
