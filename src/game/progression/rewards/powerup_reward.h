#pragma once

#include "game/core/prelude.h"
#include "game/player/powerups/power_ups.h"

namespace game {

struct PowerupRewardItem {
  static void Describe(Schema<PowerupRewardItem>& schema) { schema.RequiredFields<&PowerupRewardItem::type>(); }

  PowerUps type = PowerUps::None;
};

/// The power-ups that a road of rewards gives, in its order.
class PowerupReward : public Asset {
 public:
  static void Describe(Schema<PowerupReward>& schema) { schema.Fields<&PowerupReward::economy>(); }

  std::vector<PowerupRewardItem> economy;

  int GetEconomyCount() const { return std::ssize(economy); }
  PowerUps GetPowerUpType(int index) const { return economy.at(index).type; }
};

}  // namespace game
