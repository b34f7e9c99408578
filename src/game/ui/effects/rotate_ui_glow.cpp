/*
 * Registers the component that turns its object about z, with speed as its field.
 */
#include "game/ui/effects/rotate_ui_glow.h"

namespace game {

const Registered<RotateUIGlow> registered;

void RotateUIGlow::Describe(Schema<RotateUIGlow>& schema) {
  schema.Fields<&RotateUIGlow::speed>();
  schema.Shorthand<&RotateUIGlow::speed>();
}

}  // namespace game
