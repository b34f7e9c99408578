/*
 * Defines the power-ups a road gives as a list that can be read by index or by power-up type. An
 * index outside the list throws, while an unlisted type yields an empty sprite.
 */
#pragma once

#include "game/player/powerups/power_ups.h"
#include "game/progression/rewards/reward_definitions.h"

namespace game {

struct PowerupRewardItem {
  static void Describe(Schema<PowerupRewardItem>& schema);

  PowerUps type = PowerUps::None;
  Ref<Sprite> sprite;
  Ref<Sprite> spriteSmall;
};

/// The power-ups that a road of rewards gives, in its order.
class PowerupReward : public RewardList<PowerupRewardItem> {
 public:
  PowerupReward() : RewardList("PowerupReward") {}

  PowerUps GetPowerUpType(int index) const { return economy.at(index).type; }
  Ref<Sprite> GetSprite(int index) const override { return economy.at(index).sprite; }
  Ref<Sprite> GetSpriteSmall(int index) const { return economy.at(index).spriteSmall; }
  Ref<Sprite> GetSpriteByType(PowerUps type) const { return EntryOf(type).sprite; }
  Ref<Sprite> GetSpriteSmallByType(PowerUps type) const { return EntryOf(type).spriteSmall; }

 private:
  // The sprite at the cursor, which the base class takes for a road slot, is the small one.
  Ref<Sprite> SlotSprite(int index) const override { return GetSpriteSmall(index); }
  // Returns a copy, because an unlisted type yields a temporary default entry.
  PowerupRewardItem EntryOf(PowerUps type) const;
};

/// Unlocks it for good.
void GrantPowerUp(PowerUps type);

}  // namespace game
