/*
 * Creates the enemies and cut-scene characters of a level and carries them through task changes, a
 * catch, a revive and the reactions. The vector AI is the shared state: CreateEnemy appends to it,
 * ResetEnemy swaps a member of it, and the remaining steps walk over it. New enemies are hidden,
 * so their speeds and round can be set before they are activated. Cut-scene characters live apart
 * in npcList and are also entered in References.
 */
#include <set>

#include "engine/render/model_renderer.h"
#include "game/ai/enemy_ai.h"
#include "game/ai/field_of_view.h"
#include "game/ai/followers/ai_minion_spawner.h"
#include "game/ai/fsm/base_state_machine.h"
#include "game/ai/patrol_points.h"
#include "game/ai/pursuit_ai.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/cutscenes/references.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"

namespace game {
namespace {

std::string EnemyDocument(AICharacters character, AITypes behaviour) {
  return fmt::format("AI/Characters/{}/{}", character, behaviour);
}

bool IsDown(const EnemyAI& enemy) { return enemy.DoSlipFall() || enemy.GetSmashed(); }

bool IsPursuer(const EnemyAI& enemy) {
  // The state machine's fallback state decides this, not the kind of document that the enemy came
  // from.
  return enemy.GetComponent<FSM::BaseStateMachine>()->fallbackState == AIStates::Pusrsuit;
}

void BringBack(EnemyAI& enemy) {
  enemy.Object().SetActive(true);
  enemy.ReviveEnemy();
}

// A template, because the speeds come either from a spawn record or from the enemy being replaced,
// and both use the same field names.
template <class Source>
void CopySpeeds(const Source& source, EnemyAI& enemy) {
  enemy.walkSpeed = source.walkSpeed;
  enemy.runSpeed = source.runSpeed;
  enemy.rotationSpeed = source.rotationSpeed;
}

void AssignRound(EnemyAI& enemy, const std::vector<Ref<Transform>>& points, float wait) {
  PatrolPoints& round = *enemy.GetComponent<PatrolPoints>();
  round.AssignWaypoints(points);
  round.waitTime = wait;
}

Ref<Transform> PursuitStartOf(const EnemyAI& enemy) {
  // A pursuer carries one of two components, depending on whether it was placed or spawned; an
  // enemy with neither gives null.
  if (const auto placed = enemy.GetComponent<PursuitAI>()) return placed->startPursuitPosition;
  if (const auto spawned = enemy.GetComponent<PursuitAISpawned>()) return spawned->startPursuitPosition;
  return nullptr;
}

}  // namespace

/// It is one of `AI`, and still hidden.
EnemyAI& LevelController::CreateEnemy(AICharacters character, AITypes behaviour, Vec3 position, Quat rotation) {
  // The result refers to the enemy itself and not to its slot in AI, so it outlives later growth
  // of the vector. Iterators into AI do not, so this must not be called while looping over it.
  return *AI.emplace_back(
      Instantiate(EnemyDocument(character, behaviour), position, rotation, AiParent)->GetComponent<EnemyAI>());
}

void LevelController::PrepareCharactersAhead() const {
  // A set, so that several enemies of one character and behaviour have their document prepared
  // once. Pursuit records are included, although SetLevelAI does not create them.
  std::set<std::string> documents;
  for (const SpawnWanderAI& record : wanderAI) {
    documents.insert(EnemyDocument(record.characterType, record.behaviourType));
  }
  for (const std::string& document : documents) ModelRenderer::MakeMeshesAhead(Template(document));
  if (minionSpawner) minionSpawner->PrepareAhead();
  ModelRenderer::MakeMeshesAhead(Object());
}

void LevelController::SetLevelAI() {
  for (const SpawnWanderAI& record : wanderAI) {
    if (record.behaviourType == AITypes::Pursuit) continue;
    EnemyAI& enemy = CreateEnemy(record.characterType, record.behaviourType, record.spawnPos->Position(),
                                 record.spawnPos->Rotation());
    CopySpeeds(record, enemy);
    AssignRound(enemy, record.points, record.waitAtPoint);
    enemy.Object().SetActive(true);

    FieldOfView& sight = *enemy.GetComponent<FieldOfView>();
    // The record's cone replaces whatever the character's document gave, including when the record
    // left it at the defaults.
    sight.radius = record.radius;
    sight.angle = record.angle;
  }
}

void LevelController::ResetEnemy(AIStates type, EnemyAI& previousEnemy, Vec3 spawnPosition, Quat rotation) {
  // Any other state leaves the enemy as it is.
  if (type != AIStates::Patrol && type != AIStates::Rotate && type != AIStates::Pusrsuit) return;

  // These three states have the numbers of the kinds of enemy that they stand for.
  EnemyAI& enemy = CreateEnemy(previousEnemy.characterType, static_cast<AITypes>(type), spawnPosition, rotation);
  CopySpeeds(previousEnemy, enemy);
  // This takes the old enemy out of the list only. Its object is still needed below, where the
  // round or the pursuit start is read from it.
  std::erase(AI, &previousEnemy);
  if (type != AIStates::Pusrsuit) {
    const PatrolPoints& round = *previousEnemy.GetComponent<PatrolPoints>();
    AssignRound(enemy, round.Waypoints(), round.waitTime);
  } else if (const auto pursuer = enemy.GetComponent<PursuitAISpawned>()) {
    pursuer->startPursuitPosition = PursuitStartOf(previousEnemy);
  }
  enemy.Object().SetActive(true);
}

void LevelController::LoadNPC() {
  // A second call neither creates the characters again nor sends the notification again.
  if (!npcList.empty()) return;
  for (const NPCType character : npcCharacters) {
    const Ref<SceneObject> npc = npcList.emplace_back(Instantiate(fmt::format("Characters/{}", character), Object()));
    npc->name = EnumName(character);
    // The lookup goes by name, so each NPCType member must be spelled like its ReferenceNames
    // counterpart. This has to come before the notification below, which tells that the references
    // are in place.
    References::Instance().SetReference(npc->name, npc);
    npc->SetActive(false);
  }
  LevelsManager::TimeLineReferencesLoaded();
}

void LevelController::DisableCutSceneNPCs() {
  for (const Ref<SceneObject>& npc : npcList) npc->SetActive(false);
}

// Downed enemies are cleared away, pursuers carry on untouched, and the others are revived for the
// next task.
void LevelController::NextTaskRestore() {
  for (const Ref<EnemyAI>& enemy : AI) {
    if (IsDown(*enemy)) {
      enemy->Object().SetActive(false);
    } else if (!IsPursuer(*enemy)) {
      BringBack(*enemy);
    }
  }
  ReviveFloorPowerUp();
}

void LevelController::PlayerCaught() {
  for (const Ref<EnemyAI>& enemy : AI) {
    if (enemy->PlayerCaught) {
      // The catcher is neither stopped nor hidden, since the camera is now set up on it.
      CameraController::Instance().SetupCaughtCamera(enemy->Object(), true);
      continue;
    }
    enemy->StopAI();
    if (IsDown(*enemy)) enemy->Object().SetActive(false);
  }
  HideMarkers();
}

void LevelController::ReviveLevel() {
  for (const Ref<EnemyAI>& enemy : AI) {
    // A pursuer that has not set out yet is hidden along with the downed ones; one already in
    // pursuit is brought back.
    if (IsDown(*enemy) || (IsPursuer(*enemy) && !enemy->HasPursuitStarted)) {
      enemy->Object().SetActive(false);
    } else {
      BringBack(*enemy);
    }
  }
  CameraController::Instance().SwitchCamera(GameStates::Revive);
  ShowWayOn();
  ReviveFloorPowerUp();
}

void LevelController::EndReactionStart() {
  for (const Ref<EnemyAI>& enemy : AI) enemy->Object().SetActive(false);
}

void LevelController::EndReactionComplete() {
  for (const Ref<EnemyAI>& enemy : AI) enemy->Object().SetActive(true);
}

void LevelController::StopAI() {
  // Acts in the last task only: with three tasks, at index 2, since 2 + 1 equals 3.
  if (curTaskIndex + 1 != TaskCount()) return;
  for (const Ref<EnemyAI>& enemy : AI) enemy->CryAI();
}

}  // namespace game
