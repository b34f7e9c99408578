/*
 * Registers PowerupReward through a namespace-scope constant, so nothing has to call it.
 */
#include "game/progression/rewards/powerup_reward.h"

namespace game {

const Registered<PowerupReward> registered;

}  // namespace game
