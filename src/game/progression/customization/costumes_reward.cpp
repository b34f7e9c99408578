#include "game/progression/customization/costumes_reward.h"

#include "game/core/userprefs.h"

namespace game {
namespace {

const Registered<CostumesReward> registered;

}  // namespace

void CostumesReward::UpdateCostumeFiller() {
  const Saved<int> levelsWon{"SkinsLevelCount"};
  levelsWon = levelsWon + 1;
  Userprefs::SavePrefs();
}

}  // namespace game
