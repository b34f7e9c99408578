/*
 * Leads from a hit target to the next task or the end of the level. A reaction, a closing minigame
 * and a victory scene may come in between, each optional, and each continues through its own
 * method here. The current task is read afresh from curLevel at each stage, so the index may
 * change only in AdvanceTask, once the finished task has been dealt with.
 */
#include "game/core/screens/shared_menu_manager.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/cutscenes/cut_scenes.h"
#include "game/level/hub/reports.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"

namespace game {

void LevelsManager::ItemCollected() {
  CameraController::Instance().CollectZoom(curLevel->useDefaultCamSettings, curLevel->zoomOutCamValue);
  ReportTask(levelIndex, curLevel->curTaskIndex, "ItemPicked");
}

void LevelsManager::ItemThrow() { ReportTask(levelIndex, curLevel->curTaskIndex, "ItemThrown"); }

void LevelsManager::CraftItemCollected() {
  ReportTask(levelIndex, curLevel->CurTaskObj().curCraftIndex, "CraftItemPicked");
}

void LevelsManager::LevelReaction() {
  const Throwables& task = curLevel->CurTaskObj();
  // The child is hidden for the reaction, and EndReaction takes over from there. A task without
  // one goes straight to its minigame or to completion.
  if (task.hasCutScene || task.isReactiveTask) {
    DisablePlayerObject();
    NotifySubscribers(GameStates::ReactionStart);
    if (task.hasCutScene) PlayCutScene(*task.reactionPlayable);
  } else if (!StartEndMiniGame()) {
    LevelCompletion();
  }
}

void LevelsManager::EndReaction() {
  if (!StartEndMiniGame()) LevelEndAfterMiniGame();
}

/// False if the task does not end in a minigame.
bool LevelsManager::StartEndMiniGame() {
  // Both must hold: the task is a minigame, and the level places its minigame at the end.
  if (curLevel->CurTaskObj().taskType != LevelType::MiniGame || curLevel->minigamePlace != MiniGamePlacement::End)
    return false;
  SharedMenuManager::Instance().FadeOutScreen([] { NotifySubscribers(GameStates::MiniGameStart); }, 1);
  return true;
}

void LevelsManager::LevelEndAfterMiniGame() {
  const Throwables& task = curLevel->CurTaskObj();
  if (task.hasVictoryReaction) {
    NotifySubscribers(GameStates::VictoryStart);
    task.victoryObject->SetActive(true);
    PlayCutScene(*task.victoryPlayable);
  } else {
    EnablePlayerObject();
    LevelCompletion();
  }
}

void LevelsManager::VictoryCompleted() {
  // In a crafting level each task counts as the last, so the first one finished wins.
  if (curLevel->IsLastTask()) return SucceedByVictory();
  // Must come before AdvanceTask, after which CurTaskObj may be another task.
  curLevel->CurTaskObj().victoryObject->SetActive(false);
  EnablePlayerObject();
  AdvanceTask();
}

void LevelsManager::LevelCompletion() {
  if (curLevel->IsLastTask()) return SucceedByTask();
  // Reported while curTaskIndex still names the finished task.
  ReportTaskChange(levelIndex, curLevel->curTaskIndex);
  Log::Info("Task {} of {} is done", curLevel->curTaskIndex + 1, curLevel->TaskCount());
  AdvanceTask();
}

void LevelsManager::AdvanceTask() {
  // The level moves on first, so subscribers to NextTask find it already changed.
  curLevel->NextTask();
  NotifySubscribers(GameStates::NextTask);
}

}  // namespace game
