/*
 * Tracks whether a control is held and turns press and release into the guarded hooks that derived
 * controls override.
 */
#include "engine/ui/controls/control.h"

#include "engine/content/schema.h"

namespace engine {

void Control::Describe(Schema<Control>& schema) {
  schema.Fields<&Control::interactable>();
  schema.Operations<&Control::SetInteractable>();
}

void Control::Press(Vec2 point) {
  pressed_ = true;
  Guarded(this, [&] { OnPress(point); });
}

void Control::Release(bool clicked) {
  // Clears the flag before any hook runs, so a second release, such as one after OnDisable, does
  // nothing.
  if (!std::exchange(pressed_, false)) return;
  Guarded(this, [&] {
    OnRelease();
    // Checked after OnRelease, which may itself have made the control unusable.
    if (clicked && IsUsable()) OnClick();
  });
}

}  // namespace engine
