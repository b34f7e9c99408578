#pragma once

#include <deque>

#include "game/core/prelude.h"

namespace game {

/// The tap game: for `duration` seconds it sends things across the screen one after another, then gives way to the
/// panel of the result.
class Spawner : public Component {
 public:
  static void Describe(Schema<Spawner>& schema);

  std::vector<Template> prefabs;
  std::vector<Ref<Transform>> destinations;
  std::vector<Ref<Transform>> spawnTransforms;
  float speed = 0.5f;         ///< Of a flight, a whole one being 1.
  float moveInterval = 0.4f;  ///< Seconds between two departures.
  Ref<SceneObject> parentObject;
  int MaxInstantiate = 15;
  float duration = 10;
  Ref<SceneObject> currentPanel;
  Ref<SceneObject> newPanel;

  std::deque<Ref<SceneObject>> objectPool;
  float elapsedTime = 0;  ///< Of departures so far.

  void SwitchPanels();

 private:
  void OnStart() override;
  Routine Departures();
  Routine Fly(Ref<SceneObject> flyer, Vec3 destination);
};

}  // namespace game
