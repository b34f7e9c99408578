/*
 * Binds the game's counts to content: Describe names the fields that may be read, and Data fetches
 * them through the asset called GameData.
 */
#include "game/core/campaign/game_data.h"

namespace game {

const Registered<GameData> registered;

void GameData::Describe(Schema<GameData>& schema) {
  using Self = GameData;
  schema.Fields<&Self::totalChapters, &Self::totalLevels, &Self::defaultCash, &Self::defaultGems,
                &Self::levelRewardCoins, &Self::rateUsRepeatLevel, &Self::bonusRepeatIndex>();
}

const GameData& GameData::Data() { return *Content::Load<GameData>("GameData"); }

}  // namespace game
