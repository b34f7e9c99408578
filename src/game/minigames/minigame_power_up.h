#pragma once

#include "game/core/prelude.h"

namespace engine {
class PanelParticles;
}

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

/// Takes the pick-up that a run's vehicle touched: what it gives, or nothing if it gives nothing.
Ref<MiniGamePowerUp> TakePickUp(SceneObject& pickup);

/// Starts a coin's flight from where it was taken in the world to the wallet's counter.
void SendCoinToWallet(PanelParticles& flight, Vec3 worldPosition);

}  // namespace game::OmraTeam::Minigames
