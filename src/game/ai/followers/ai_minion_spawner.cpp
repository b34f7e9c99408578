/*
 * Builds the level's animals from a list of kinds and places, after giving the child its manager.
 * PrepareAhead walks the same list beforehand to have the meshes ready.
 */
#include "game/ai/followers/ai_minion_spawner.h"

#include "engine/render/model_renderer.h"
#include "game/ai/followers/ai_minion.h"

namespace game {
namespace {

const Registered<AI_MinionSpawner> registered;

std::string MinionDocument(MinionType type) { return fmt::format("AI_MinionPets/{}", type); }

}  // namespace

void AI_MinionSpawner::MinionSpawnData::Describe(Schema<MinionSpawnData>& schema) {
  schema.RequiredFields<&MinionSpawnData::type>();
  schema.Fields<&MinionSpawnData::minionInitialData, &MinionSpawnData::cageInfo>();
}

void AI_MinionSpawner::Describe(Schema<AI_MinionSpawner>& schema) {
  schema.RequiredFields<&AI_MinionSpawner::minionManagerPrefab_>();
  schema.Fields<&AI_MinionSpawner::minionInfo_>();
}

void AI_MinionSpawner::Initialize(SceneObject& player) {
  // The manager comes first, because an animal that joins uses it without a test.
  SpawnMinionManager(player);
  SpawnMinions();
}

void AI_MinionSpawner::PrepareAhead() const {
  for (const auto& [type, place, cageInfo] : minionInfo_) {
    // The same test as in SpawnMinions, so meshes are made for just the entries that will be
    // brought out.
    if (!place || type == MinionType::None) continue;
    // Built for its meshes alone; it is destroyed at the end of each turn.
    const std::unique_ptr<SceneObject> minion = Template(MinionDocument(type)).Build();
    ModelRenderer::MakeMeshesAhead(*minion);
    if (const Ref<AI_Minion> animal = minion->GetComponent<AI_Minion>()) animal->PrepareCageAhead();
  }
}

void AI_MinionSpawner::SpawnMinions() {
  for (const auto& [type, place, cageInfo] : minionInfo_) {
    if (!place || type == MinionType::None) continue;
    // The place gives position and rotation and is passed as the parent too.
    Instantiate(MinionDocument(type), place->Position(), place->Rotation(), place)
        ->GetComponent<AI_Minion>()
        ->Initialize(cageInfo);
  }
}

}  // namespace game
