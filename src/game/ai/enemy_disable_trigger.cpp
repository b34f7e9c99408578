/*
 * Keeps its box switched off until PlayerCollectEvent arrives, and from then on hides the enemy
 * when something on the Player layer enters.
 */
#include "game/ai/enemy_disable_trigger.h"

#include "game/level/levels_manager.h"

namespace game {
namespace {

const Registered<EnemyDisableTrigger> registered;

}  // namespace

void EnemyDisableTrigger::Describe(Schema<EnemyDisableTrigger>& schema) {
  schema.RequiredFields<&EnemyDisableTrigger::enemy>();
}

void EnemyDisableTrigger::OnEnable() {
  // Done at each enabling, so a box shown again waits for a new event.
  GetComponent<BoxCollider>()->SetEnabled(false);
  WhileEnabled(LevelsManager::PlayerCollectEvent, &EnemyDisableTrigger::EnableTrigger);
}

void EnemyDisableTrigger::EnableTrigger() { GetComponent<BoxCollider>()->SetEnabled(true); }

void EnemyDisableTrigger::OnTriggerEnter(Collider& other) {
  if (other.Object().layer == Layer::Named("Player")) enemy->SetActive(false);
}

}  // namespace game
