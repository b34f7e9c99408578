#pragma once

#include "game/core/prelude.h"

namespace game {

/// A run that a level can embed. It tells the bus `MiniGameComplete` or `Fail` when it is over. The level may call
/// `EndGame` while the run's object is already hidden, or not at all.
class MiniGame : public Component {
 public:
  static void Describe(Schema<MiniGame>& schema) { schema.Fields<&MiniGame::player>(); }

  Ref<Transform> player;  ///< Where attracted coins fly to.

  virtual void StartGame() = 0;
  virtual void EndGame() = 0;
};

}  // namespace game
