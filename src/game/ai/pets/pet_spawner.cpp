/*
 * Brings in a pet at a random spawn point and moves the saved index on, so that the pets take
 * turns. PrepareNextPet reads the same index without changing it, so it has to run before the
 * SpawnPet that it prepares. Without spawn points, both do nothing.
 */
#include "game/ai/pets/pet_spawner.h"

#include "game/core/saved/userprefs.h"
#include "game/level/levels_manager.h"

namespace game {
namespace {

const Registered<PetSpawner> registered;

std::string PetName(int index) { return fmt::format("Pets/{}", index); }

}  // namespace

void PetSpawner::Describe(Schema<PetSpawner>& schema) { schema.Fields<&PetSpawner::spawnPoints>(); }

void PetSpawner::OnEnable() { WhileEnabled(LevelsManager::Revive, &PetSpawner::RespawnPet); }

void PetSpawner::SpawnPet() {
  if (spawnPoints.empty()) return;
  Userprefs& prefs = Userprefs::Instance();
  const int index = prefs.PetIndex;
  // With totalPets at 3, index 2 is followed by 0, so the content needs the names Pets/0 to
  // Pets/2.
  prefs.PetIndex = (index + 1) % LevelsManager::Instance().totalPets;
  obj_ = Instantiate(PetName(index), Object());
  obj_->SetPosition(Random::Game().Pick(spawnPoints)->Position());
}

// Nothing may have been spawned yet, in which case obj_ is still empty.
void PetSpawner::RespawnPet() { SetActiveIfSet(obj_, true); }

void PetSpawner::PrepareNextPet() const {
  if (!spawnPoints.empty()) Template(PetName(Userprefs::Instance().PetIndex)).Build();
}

}  // namespace game
