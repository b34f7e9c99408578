/*
 * Adds an idle flag to the base joystick and hides its background whenever it is not held.
 */
#include "game/minigames/flying/custom_dynamic_joystick.h"

#include "engine/ui/layout/rect.h"

namespace game::OmraTeam::Minigames::Flying {
namespace {

const Registered<CustomDynamicJoystick> registered;

}  // namespace

void CustomDynamicJoystick::Describe(Schema<CustomDynamicJoystick>& schema) { schema.Extends<Joystick>(); }

void CustomDynamicJoystick::OnStart() {
  // Not a no-op: the setter takes the absolute value, so a configured -2 becomes 2.
  SetMoveThreshold(moveThreshold);
  mode = Mode::Following;
  background->Object().SetActive(false);
}

void CustomDynamicJoystick::OnPress(Vec2 point) {
  IsIdle = false;
  Joystick::OnPress(point);
}

void CustomDynamicJoystick::OnRelease() {
  Joystick::OnRelease();
  // Hidden after the base class has handled the release.
  background->Object().SetActive(false);
  IsIdle = true;
}

}  // namespace game::OmraTeam::Minigames::Flying
