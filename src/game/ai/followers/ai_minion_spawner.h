#pragma once

#include "game/core/prelude.h"

namespace game {

/// Gives the child of its level a manager of followers.
class AI_MinionSpawner : public Component {
 public:
  static void Describe(Schema<AI_MinionSpawner>& schema);

  void Initialize(SceneObject& player);

 private:
  Template minionManagerPrefab_;
};

}  // namespace game
