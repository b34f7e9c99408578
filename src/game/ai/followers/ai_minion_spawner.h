#pragma once

#include "game/ai/followers/minion_types.h"

namespace game {

/// Gives the child of its level a manager of followers, and puts the level's animals in their places.
class AI_MinionSpawner : public Component {
 public:
  struct MinionSpawnData {
    static void Describe(Schema<MinionSpawnData>& schema);

    MinionType type = MinionType::None;
    Ref<Transform> minionInitialData;
    CageInfo cageInfo;
  };

  static void Describe(Schema<AI_MinionSpawner>& schema);

  void Initialize(SceneObject& player);
  /// Makes the meshes of the minions that Initialize brings out, and of their cages.
  void PrepareAhead() const;

 private:
  void SpawnMinionManager(SceneObject& player) { Instantiate(minionManagerPrefab_, player); }
  void SpawnMinions();

  Template minionManagerPrefab_;
  std::vector<MinionSpawnData> minionInfo_;
};

}  // namespace game
