/*
 * Carries a reload from request to running level. ReloadScene waits for the end of the frame and
 * then loads the gameplay scene; OnSceneLoaded, subscribed while the manager is enabled, hears it
 * arrive and starts the saved level.
 */
#include "game/core/game_manager.h"

#include "engine/device/app_state.h"
#include "game/core/saved/userprefs.h"
#include "game/core/scenes.h"
#include "game/level/levels_manager.h"
#include "game/services/ga_manager.h"

namespace game {
namespace {

const Registered<GameManager, SceneController, SceneSettings> registered;

}  // namespace

void GameManager::OnCreate() {
  GenericSingleton::OnCreate();
  *AppState::targetFrameRate = kFrameRate;
}

void GameManager::OnEnable() { WhileEnabled(SceneManager::SceneLoaded, &GameManager::OnSceneLoaded); }

void GameManager::OnSceneLoaded(const std::string& scene, LoadMode) {
  // Other scenes raise the same event, and have no level to load.
  if (scene != EnumName(Scenes::GamePlay)) return;
  GAManager::Instance().NewDesignEvent("GamePlay:Loaded");
  const LevelPrefs& progress = Userprefs::Instance().levelPrefs;
  LevelsManager& hub = LevelsManager::Instance();
  // Started on the levels manager, so the routine belongs to that object and not to this one.
  hub.StartRoutine(hub.LoadLevelRoutine(progress.currentChapter, progress.unlockedLevel));
}

void GameManager::ReloadScene(int) {
  GAManager::Instance().NewDesignEvent("GamePlay:Load");
  StartRoutine(LoadGameplaySceneRoutine());
}

Routine GameManager::LoadGameplaySceneRoutine() {
  co_await EndOfFrame();
  SceneManager::LoadAsync(EnumName(Scenes::GamePlay));
}

}  // namespace game
