/*
 * Turns the position of a finger into a direction no longer than 1, measured from the centre of
 * the background in units of its radius. A press may first move the background under the finger,
 * then goes through OnDrag like any later movement. Release centres the stick and puts the
 * background back where the press found it.
 */
#include "engine/ui/controls/joystick.h"

#include "engine/content/schema.h"
#include "engine/ui/survey.h"

namespace engine {
namespace {

const Registered<Joystick> registered;

}  // namespace

void Joystick::Describe(Schema<Joystick>& schema) {
  using Self = Joystick;
  schema.Extends<Control>();
  schema.RequiredFields<&Self::background, &Self::handle>();
  schema.Fields<&Self::mode, &Self::deadZone, &Self::handleRange, &Self::moveThreshold, &Self::hideWhenIdle>();
  schema.Operations<&Self::ResetInput>();
}

std::optional<Joystick::Reach> Joystick::FindReachable() {
  const Survey survey;
  for (const ShownElement& shown : survey.InTreeOrder()) {
    const Ref<Joystick> joystick = shown.element.As<Joystick>();
    if (!joystick) continue;
    // The middle is tried first, since a touch there reads as no tilt. If something covers it,
    // another free point will do.
    if (const Vec2 middle = joystick->TouchPointFor({}); survey.ControlAt(middle) == joystick)
      return {{joystick, middle}};
    if (const std::optional<Vec2> point = survey.TouchPointOf(shown)) return {{joystick, *point}};
  }
  return std::nullopt;
}

Vec2 Joystick::TouchPointFor(Vec2 direction) const { return background->ScreenArea().Center() + direction * Radius(); }

void Joystick::OnEnable() { background->Object().SetActive(!hideWhenIdle); }

void Joystick::OnPress(Vec2 point) {
  // Must be noted before the background moves, as OnRelease returns it here.
  restPosition_ = background->AnchoredPosition();
  background->Object().SetActive(true);
  // Shifts the background by the gap between finger and centre, so a press starts without tilt. A
  // fixed stick tilts at once if pressed off centre.
  if (mode != Mode::Fixed) background->SetScreenPosition(background->ScreenPosition() + point - TouchPointFor({}));
  OnDrag(point);
  Pressed.Raise();
}

void Joystick::OnDrag(Vec2 point) {
  const Vec2 offset = (point - TouchPointFor({})) / Radius();
  const float length = glm::length(offset);
  if (mode == Mode::Following && length > moveThreshold) {
    // Moves by the excess alone: with a threshold of 1 and a finger 1.5 radii away, the background
    // follows by half a radius.
    background->SetScreenPosition(background->ScreenPosition() +
                                  Normalized(offset) * (length - moveThreshold) * Radius());
  }
  // Shortens anything longer than 1 and keeps its direction: (3, 4) becomes (0.6, 0.8). Beyond the
  // dead zone the reading is not rescaled, so it starts at about the zone's size rather than at 0.
  Tilt(length <= deadZone ? Vec2(0) : offset / std::max(length, 1.0f));
}

void Joystick::OnRelease() {
  ResetInput();
  // A release also comes from OnDisable, when the background may already be gone.
  if (background) background->SetAnchoredPosition(restPosition_);
  if (background && hideWhenIdle) background->Object().SetActive(false);
  Released.Raise();
}

void Joystick::Tilt(Vec2 direction) {
  direction_ = direction;
  // On a background 200 wide with a range of 0.6, full tilt moves the handle by 60.
  if (handle) handle->SetAnchoredPosition(direction * background->Size() / 2.0f * handleRange);
}

}  // namespace engine
