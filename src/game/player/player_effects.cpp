/*
 * Builds the content path from the enumerator's name, so renaming one changes what is loaded.
 */
#include "game/player/player_effects.h"

namespace game {

void PlayEffect(PlayerEffectTypes type, Vec3 position) { Instantiate("Effects/" + EnumName(type), position); }

}  // namespace game
