/*
 * Difficulty 2 scales a value by 1.2 and 3 by 1.4, up to the cap: 10 capped at 13 gives 12, then
 * 13.
 */
#include "game/core/campaign/game_dificulty.h"

#include "game/core/saved/userprefs.h"

namespace game {

const GameDificulty& GameDificulty::Instance() {
  static const GameDificulty instance;
  return instance;
}

float GameDificulty::DifficultyValue(float curValue, float maxValue) const {
  switch (Userprefs::Instance().GameDifficulty) {
    case 2:
      return std::min(curValue * 1.2f, maxValue);
    case 3:
      return std::min(curValue * 1.4f, maxValue);
    default:
      return curValue;
  }
}

}  // namespace game
