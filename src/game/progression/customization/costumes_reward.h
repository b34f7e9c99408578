#pragma once

#include "game/core/prelude.h"

namespace game {

/// Counts the levels that are won towards the next costume.
class CostumesReward : public Component {
 public:
  void UpdateCostumeFiller();
};

}  // namespace game
