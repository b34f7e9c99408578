#pragma once

#include "game/core/prelude.h"

namespace game::OmraTeam::Minigames {

/// What a pick-up of a run gives.
enum class PowerUpType { Coins, Boost, Magnet, Portal, Hammer };

/// Marks a pick-up of a run. It goes with a trigger and the tag "MiniCollectable".
class MiniGamePowerUp : public Component {
 public:
  static void Describe(Schema<MiniGamePowerUp>& schema) { schema.Fields<&MiniGamePowerUp::type>(); }

  PowerUpType type = PowerUpType::Coins;
};

/// Shrinks a pick-up away and hides it.
void ShrinkAway(SceneObject& pickup);

}  // namespace game::OmraTeam::Minigames
