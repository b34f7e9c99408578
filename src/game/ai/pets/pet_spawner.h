#pragma once

#include "game/core/prelude.h"

namespace game {

/// Puts the next of the pets at one of a layout's places for them.
class PetSpawner : public Component {
 public:
  static void Describe(Schema<PetSpawner>& schema);

  std::vector<Ref<Transform>> spawnPoints;

  void SpawnPet();
  void RespawnPet();

  /// Reads the content of the pet that SpawnPet brings next, without bringing it, so that it costs the start of play
  /// no frame.
  void PrepareNextPet() const;

 private:
  void OnEnable() override;

  Ref<SceneObject> obj_;
};

}  // namespace game
