#pragma once

#include "game/core/prelude.h"

namespace game {

/// The game's counts and starting balances.
class GameData : public Asset {
 public:
  static void Describe(Schema<GameData>& schema);
  static const GameData& Data();

  int totalChapters = 0;
  int totalLevels = 0;
  int defaultCash = 50;
  int defaultGems = 0;
  int levelRewardCoins = 0;
  int rateUsRepeatLevel = 5;
  int bonusRepeatIndex = 5;  ///< Every level whose number is a multiple of it may be a bonus level.
};

}  // namespace game
