#pragma once

#include "game/core/prelude.h"
#include "game/progression/progression_types.h"

namespace game {

class QuestsManager {
 public:
  /// Gameplay raises it once for each action that a quest may count.
  static inline RunEvent<QuestsType> QuestActionDone;
};

}  // namespace game
