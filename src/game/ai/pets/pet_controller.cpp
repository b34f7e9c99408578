#include "game/ai/pets/pet_controller.h"

#include "game/level/levels_manager.h"

namespace game {
namespace {

const Registered<PetController> registered;

}  // namespace

void PetController::Describe(Schema<PetController>& schema) {
  schema.Fields<&PetController::FillSpeed, &PetController::followSpeed>();
}

void PetController::OnEnable() {
  WhileEnabled(LevelsManager::LevelFail, &PetController::DisablePet);
  WhileEnabled(LevelsManager::TargetReached, &PetController::DisablePet);
  WhileEnabled(LevelsManager::Revive, &PetController::EnablePet);
}

void PetController::OnFrame(float dt) {
  if (charge_.Advance(dt * FillSpeed)) isPlayerDetected_ = true;
}

}  // namespace game
