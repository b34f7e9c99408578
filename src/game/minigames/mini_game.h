#pragma once

#include "game/core/prelude.h"

namespace game {

/// A run that a level can embed. It tells the bus `MiniGameComplete` or `Fail` when it is over.
class MiniGame : public Component {
 public:
  static void Describe(Schema<MiniGame>& schema) { schema.Fields<&MiniGame::player>(); }

  Ref<Transform> player;

  virtual void StartGame() = 0;
  virtual void EndGame() = 0;
};

}  // namespace game
