#pragma once

#include "game/core/prelude.h"

namespace game {

/// Each is the content "Effects/" and its name.
enum class PlayerEffectTypes { CollectEffect, SuccessEffect, FailEffect, HulkHitEffect, RollHitEffect };

/// Makes the effect there and plays it. It removes itself when it is over.
void PlayEffect(PlayerEffectTypes type, Vec3 position);

}  // namespace game
