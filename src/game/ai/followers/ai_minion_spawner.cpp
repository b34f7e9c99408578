#include "game/ai/followers/ai_minion_spawner.h"

namespace game {
namespace {

const Registered<AI_MinionSpawner> registered;

}  // namespace

void AI_MinionSpawner::Describe(Schema<AI_MinionSpawner>& schema) {
  schema.RequiredFields<&AI_MinionSpawner::minionManagerPrefab_>();
}

void AI_MinionSpawner::Initialize(SceneObject& player) { Instantiate(minionManagerPrefab_, player); }

}  // namespace game
