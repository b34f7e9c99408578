#pragma once

#include "engine/render/canvas/sprite.h"
#include "game/core/prelude.h"
#include "game/player/powerups/power_ups.h"

namespace game {

/// A power-up that is on offer before a level.
struct ObjPowerUp {
  static void Describe(Schema<ObjPowerUp>& schema);

  PowerUps type = PowerUps::None;
  Ref<Sprite> icon;
  int price = 0;  ///< Coins.
};

/// All that may be offered.
class ObjectivePowerUp_SO : public Asset {
 public:
  static void Describe(Schema<ObjectivePowerUp_SO>& schema);

  std::vector<ObjPowerUp> powerups;

  Ref<Sprite> GetSprite(int index) const { return powerups.at(index).icon; }
  Ref<Sprite> GetSpriteByType(PowerUps type) const;
};

}  // namespace game
