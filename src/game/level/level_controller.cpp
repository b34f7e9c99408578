/*
 * Declares which fields a level's content may set, checks them once read, and connects the level
 * to the hub's events. Describe lists the fields and names Check to run after reading. Check
 * reports a missing reference by field name, and OnEnable ties the level's methods to what happens
 * in play.
 */
#include "game/level/level_controller.h"

#include "game/ai/enemy_ai.h"
#include "game/ai/followers/ai_minion_spawner.h"
#include "game/level/levels_manager.h"

namespace game {

const Registered<LevelController> registered;

void LevelController::Describe(Schema<LevelController>& schema) {
  using Self = LevelController;
  // These must be given, whereas the fields below may be left out and keep their defaults, unless
  // Check finds that another setting calls for them.
  schema.RequiredFields<&Self::levelEnvironment, &Self::PlayerStartPos, &Self::tasks>();
  schema
      .Fields<&Self::PlayerLives, &Self::isCrafting, &Self::throwablePath, &Self::rewardPowerUps, &Self::rewardItems>();
  schema.Fields<&Self::playIntro, &Self::introCamPos, &Self::hasIntroCinematics, &Self::introPlayable,
                &Self::showLevelObjective>();
  schema.Fields<&Self::useDefaultCamSettings, &Self::initialCamValue, &Self::zoomOutCamValue>();
  schema.Fields<&Self::AiParent, &Self::wanderAI, &Self::AI, &Self::npcCharacters, &Self::minionSpawner>();
  schema.Fields<&Self::minigameType, &Self::minigamePlace, &Self::MiniGameObject, &Self::playerNewPosition,
                &Self::miniPropPosition, &Self::spawnMiniProp, &Self::miniPropString, &Self::TurnOffObjectsMini>();
  schema.AfterRead<&Self::Check>();
}

/// Finds at load time what would otherwise go wrong in the middle of the level.
void LevelController::Check(const Node& node) {
  const auto require = [&node](bool wanted, const auto& given, std::string_view field) {
    // Fails only if the field is both wanted and missing, so an unused one may stay empty.
    if (wanted && !given) node.Fail("this level needs its {}", field);
  };
  // CurTaskObj reads the first task with at, which throws on an empty list.
  require(true, !tasks.empty(), "tasks");
  require(playIntro, introCamPos, "introCamPos");
  // ShowIntroCinematics dereferences this without a test of its own. The same goes for the
  // reaction and victory scenes below, which the hub plays directly.
  require(hasIntroCinematics, introPlayable, "introPlayable");
  require(minigamePlace == MiniGamePlacement::Middle, miniPropPosition, "miniPropPosition");
  for (const Throwables& task : tasks) {
    // A cut-scene takes precedence over the reactive camera, so a task with both needs no camera
    // position.
    require(task.isReactiveTask && !task.hasCutScene, task.reactionCamPos, "reactionCamPos");
    require(task.hasCutScene, task.reactionPlayable, "reactionPlayable");
    require(task.hasVictoryReaction, task.victoryPlayable && task.victoryObject, "victoryPlayable and victoryObject");
    for (const Crafting& step : task.craft) require(step.hasCutscene, step.interactScene, "interactScene");
  }
}

void LevelController::OnEnable() {
  using Self = LevelController;
  WhileEnabled(LevelsManager::LevelFail, &Self::PlayerCaught);
  WhileEnabled(LevelsManager::PlayerThrowEvent, &Self::StopAI);
  // This is not the event that the Collected state raises, which is PlayerCollectEvent.
  // EnablePrankArea takes an index, which the events raised by NotifySubscribers do not carry.
  WhileEnabled(LevelsManager::ItemCollectEvent, &Self::EnablePrankArea);
  WhileEnabled(LevelsManager::ReactionStart, &Self::EndReactionStart);
  WhileEnabled(LevelsManager::Revive, &Self::ReviveLevel);
  WhileEnabled(LevelsManager::CraftingEvent, &Self::EnablePrankAfterCraft);
  WhileEnabled(LevelsManager::CraftCutSceneEnd, &Self::CraftCutSceneComplete);
  WhileEnabled(LevelsManager::MiniGameEnd, &Self::EndMiniGame);
  WhileEnabled(LevelsManager::MiniGameStart, &Self::StartMiniGame);
}

}  // namespace game
