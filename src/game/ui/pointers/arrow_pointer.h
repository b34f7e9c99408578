#pragma once

#include "game/core/prelude.h"

namespace game {

/// Marks the object of the guide arrows, which is hidden while the player chooses between options.
class ArrowPointer : public Component {};

}  // namespace game
