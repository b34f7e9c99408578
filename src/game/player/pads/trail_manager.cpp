/*
 * Picks the next trail by a saved index, offers it on a pad, and shows it once claimed. The pad
 * hands the choice back to EnableTrail as a TrailTypes value.
 */
#include "game/player/pads/trail_manager.h"

#include "game/core/saved/userprefs.h"
#include "game/level/levels_manager.h"
#include "game/player/pads/floor_trail.h"
#include "game/ui/toast.h"

namespace game {

const Registered<TrailManager> registered;

void TrailManager::Describe(Schema<TrailManager>& schema) {
  schema.Extends<GenericSingleton>();
  schema.Fields<&TrailManager::trails, &TrailManager::trailLevelRepeat, &TrailManager::defaultTrail>();
}

void TrailManager::SpawnTrailObject(const std::vector<Ref<Transform>>& spawnPoints) {
  if (spawnPoints.empty() || trails.empty()) return;
  // Wraps to the start: with six trails, 5 gives (5 + 1) % 6 = 0.
  const int index = (Userprefs::Instance().TrailIndex + 1) % std::ssize(trails);
  // Saved on laying, not on claiming, so a pad that is passed by still uses up its turn.
  Userprefs::Instance().TrailIndex = index;
  const Vec3 place = Random::Game().Pick(spawnPoints)->Position() + kUp * 0.5f;
  const Ref<SceneObject> pad = Instantiate("Trails/FloorTrail", place, {}, LevelsManager::Instance().envInstance);
  pad->GetComponent<FloorTrail>()->Init(static_cast<TrailTypes>(index));
}

void TrailManager::EnableTrail(TrailTypes type) {
  SetActiveIfSet(defaultTrail, false);
  trails.at(static_cast<int>(type))->SetActive(true);
  Toast::current().Show("Trail Unlocked");
}

}  // namespace game
