/*
 * Numbers the rewards from -1 for None up to 21 for BonusLevel, so an entry inserted midway shifts
 * those after it.
 */
#pragma once

namespace game {

/// What a rewarded video pays for.
enum class RewardsType {
  None = -1,
  MultiplierCoins,
  PowerUpReward,
  SprintPower,
  HidePower,
  NoAds,
  UnlockLevel,
  Pet,
  Revive,
  ReviveWithPowerUp,
  DoubleCoins,
  Coins50,
  Customization,
  NewItemUnlock,
  TrophyRoadReward,
  TrailReward,
  PowerUpCount,
  Chapter,
  FreeCoins,
  FreeGems,
  ObjPowerupReward,
  RetryWithPowerup,
  BonusLevel,
};

}  // namespace game
