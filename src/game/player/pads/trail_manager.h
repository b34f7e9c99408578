#pragma once

#include "game/core/generic_singleton.h"

namespace game {

enum class TrailTypes { Star, Fart, Poop, Hearts, Flowers, Feathers };

/// Lays the pad that offers a trail, and switches the trail that the child leaves.
class TrailManager : public GenericSingleton<TrailManager> {
 public:
  static void Describe(Schema<TrailManager>& schema);

  std::vector<Ref<SceneObject>> trails;  ///< On the child, in the order of TrailTypes.
  int trailLevelRepeat = 5;
  Ref<SceneObject> defaultTrail;

  /// At one of these, for the next trail in turn.
  void SpawnTrailObject(const std::vector<Ref<Transform>>& spawnPoints);
  void EnableTrail(TrailTypes type);
};

}  // namespace game
