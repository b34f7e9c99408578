/*
 * Runs a level's mini-game and leads back into the level afterwards. minigamePlace decides the way
 * on: Start goes to the intros, Middle to the prank, and End to the end of the level. EndMiniGame
 * fades the screen out and leaves the actual move to ContinueAfterMiniGame, which runs as the
 * fade's callback.
 */
#include "game/core/screens/shared_menu_manager.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"
#include "game/minigames/mini_game.h"

namespace game {

void LevelController::StartMiniGame() {
  if (minigamePlace != MiniGamePlacement::None && MiniGameObject) {
    MiniGameObject->SetActive(true);
    MiniGameObject->GetComponent<MiniGame>()->StartGame();
  } else {
    // A placement without an object skips the game but still moves the level on; with None the
    // call returns at once.
    ContinueAfterMiniGame();
  }
  for (const Ref<SceneObject>& object : TurnOffObjectsMini) object->SetActive(false);
}

void LevelController::EndMiniGame() {
  if (minigamePlace == MiniGamePlacement::None || !MiniGameObject) return;
  const bool isAtStart = minigamePlace == MiniGamePlacement::Start;
  // Only Start ends the game before the fade. Middle ends it in ContinueAfterMiniGame.
  if (isAtStart) MiniGameObject->GetComponent<MiniGame>()->EndGame();
  SharedMenuManager::Instance().FadeOutScreen([self = Ref(this)] { self->ContinueAfterMiniGame(); }, isAtStart ? 3 : 1);
}

void LevelController::ContinueAfterMiniGame() {
  if (minigamePlace == MiniGamePlacement::None) return;
  LevelsManager& hub = LevelsManager::Instance();
  SetActiveIfSet(MiniGameObject, false);
  if (minigamePlace == MiniGamePlacement::Start) {
    // The child comes first, since an intro cut-scene hides it again.
    hub.EnablePlayerObject();
    return hub.StartLevelIntros();
  }

  // Only Middle and End get here, and Middle alone goes on to lay the prank area.
  if (playerNewPosition) hub.Player->SetPosition(playerNewPosition->Position());
  if (minigamePlace == MiniGamePlacement::End) return hub.LevelEndAfterMiniGame();
  if (MiniGameObject) MiniGameObject->GetComponent<MiniGame>()->EndGame();
  hub.EnablePlayerObject();
  LayPrankArea(true);
}

}  // namespace game
