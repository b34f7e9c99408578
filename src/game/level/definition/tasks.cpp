/*
 * Leads the player through a level's tasks: it shows the objective, lays the marker for the item,
 * then any craft steps, then the prank area. Each marker is announced on its own pointer and in
 * the HUD. curTaskIndex and the task's curCraftIndex hold the progress, and both must be moved on
 * before the next marker is laid. Laying a pickup also changes the task record, whose
 * collectObject then means the marker. HideMarkers and ShowWayOn rely on that when the player is
 * caught and revived.
 */
#include "engine/render/canvas/sprite.h"
#include "engine/ui/drawing.h"
#include "engine/ui/visuals/picture.h"
#include "game/core/saved/userprefs.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"
#include "game/player/contacts/collectable.h"
#include "game/player/powerups/catalogue/powerup_manager.h"
#include "game/ui/objectives/level_objective.h"
#include "game/ui/objectives/level_objective_with_powerup.h"
#include "game/ui/objectives/objective_popup.h"
#include "game/ui/pointers/target.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

/// Tells the child where to go next: on the marker's pointer, and in the HUD.
void Announce(SceneObject& marker, const std::string& title, Ref<Sprite> icon) {
  Target& pointer = *marker.GetComponent<Target>();
  pointer.titleText = title;
  pointer.icon = icon;
  UIManager::Instance().ShowNextTask(title, icon);
}

bool IsVeryFirstLevel() {
  return LevelsManager::Instance().levelIndex == 1 && Userprefs::Instance().levelPrefs.currentChapter == 0;
}

/// Not where a power-up is needed or already chosen, nor in the very first level.
bool OffersPowerUpsWithObjective(const LevelController& level) {
  return !level.CheckRequiredPowerUp() && PowerupManager::Instance().GetCurrentPowerup() == PowerUps::None &&
         !IsVeryFirstLevel();
}

}  // namespace

void LevelController::SetLevelObjectives(std::function<void()> callBack) {
  const Throwables& task = CurTaskObj();
  if (!OffersPowerUpsWithObjective(*this)) {
    // The callback is moved into whichever of the two screens opens, so it goes to exactly one of
    // them.
    LevelObjective::Instance().ShowObjectives(task.taskDescription, task.ObjectToAnimate, std::move(callBack));
  } else {
    LevelObjectiveWithPowerup::Instance().ShowObjectives(task.taskDescription, task.ObjectToAnimate,
                                                         std::move(callBack));
  }
}

void LevelController::PaintLevelObjectivesAhead() {
  if (!showLevelObjective) return;
  // This must choose by the same test as SetLevelObjectives, or the popup painted ahead would not
  // be the one that opens.
  const Ref<ObjectivePopup> popup = OffersPowerUpsWithObjective(*this)
                                        ? LevelObjectiveWithPowerup::Instance().objectivePanelWithPowerup
                                        : LevelObjective::Instance().objectivePanel;
  if (popup) popup->PaintAheadOfOpening();
}

void LevelController::PaintTaskIconsAhead(Picture& shownBy) const {
  const auto paint = [&](const std::string& icon) {
    // Icons without content are passed over, so an item lacking a picture does not stop the rest.
    // A Pie looks for "Icons/Pie".
    if (Content::Exists("Icons/" + icon)) PaintAhead(shownBy, Sprite::Named("Icons/" + icon));
  };
  for (const Throwables& task : tasks) {
    paint(EnumName(task.objectType));
    for (const Crafting& step : task.craft) paint(EnumName(step.objectType));
    // The target's icon is painted too, because LayPrankArea later shows it in the HUD.
    const Ref<Target> pointer = task.throwTarget ? task.throwTarget->Object().GetComponent<Target>() : nullptr;
    if (pointer && pointer->icon) PaintAhead(shownBy, pointer->icon);
  }
  if (minigameType != MiniGameType::None) paint(EnumName(minigameType));
}

Collectable& LevelController::LayMarker(const Template& marker, Vec3 position, const std::string& title,
                                        const std::string& icon) {
  Collectable& laid = *Instantiate(marker, position, {}, Object())->GetComponent<Collectable>();
  laid.arrowString = title;
  // This is the current task; SetLevelVisuals overwrites it when it lays the markers of several
  // tasks.
  laid.taskIndex = curTaskIndex;
  Announce(laid.Object(), title, Sprite::Named("Icons/" + icon));
  // Activation comes last, so that the marker appears with its title, icon and task already set.
  laid.Object().SetActive(true);
  return laid;
}

Collectable& LevelController::LayPickup(const Template& marker, Pickup& pickup) {
  const std::string item = EnumName(pickup.objectType);
  Collectable& laid = LayMarker(marker, pickup.collectObject->Position(), pickup.collectString, item);
  if (pickup.spawnCollectObject) Instantiate("Collectables/" + item, laid.Object());
  // From here on the record points to the marker instead of the place where it was laid. The
  // position therefore has to be read first, and hiding collectObject now hides the marker.
  pickup.collectObject = laid.Object();
  return laid;
}

void LevelController::SetLevelVisuals() {
  if (isCrafting) {
    // While crafting, all tasks are open at once, so each marker gets its own index, with which
    // EnablePrankArea can tell which task was chosen.
    for (int index = 0; index < TaskCount(); ++index) LayPickup("Tasks/Collectable", tasks[index]).taskIndex = index;
  } else {
    Collectable& marker = LayPickup("Tasks/Collectable", CurTaskObj());
    if (CurTaskObj().hasOptionOnCollect) marker.EnableOptionsObject();
  }
}

void LevelController::NextTask() {
  // The caller must know that a further task exists, since the index is raised without a check.
  ++curTaskIndex;
  SetLevelVisuals();
  NextTaskRestore();
}

void LevelController::EnablePrankArea(int index) {
  if (isCrafting) {
    // Choosing one task closes the others: their markers go before the index moves to the chosen
    // one.
    for (const Throwables& task : tasks) task.collectObject->SetActive(false);
    curTaskIndex = index;
    LayCraftStepOrPrankArea();
  } else if (CurTaskObj().taskType != LevelType::MiniGame || minigamePlace == MiniGamePlacement::End) {
    LayPrankArea(true);
  } else if (minigamePlace == MiniGamePlacement::Middle) {
    const std::string minigame = EnumName(minigameType);
    Collectable& marker = LayMarker("Tasks/MiniGame", miniPropPosition->Position(), miniPropString, minigame);
    if (spawnMiniProp) Instantiate("MiniGameProps/" + minigame, marker.Object());
  }
}

void LevelController::LayCraftStepOrPrankArea() {
  Throwables& task = CurTaskObj();
  if (Crafting* step = task.CurrentStep()) {
    LayPickup("Tasks/Craft", *step);
  } else {
    // After crafting, the target is left visible.
    LayPrankArea(false);
  }
}

void LevelController::LayPrankArea(bool hideTarget) {
  const Throwables& task = CurTaskObj();
  activethrowable =
      Instantiate("Tasks/Throwable", task.triggerObject->Position(), task.triggerObject->Rotation(), Object());
  if (task.throwTarget) {
    SceneObject& target = task.throwTarget->Object();
    if (hideTarget) target.SetActive(false);
    // The prank area takes over the target's title and icon, so the player is sent to the throwing
    // spot. Without a target or pointer nothing is announced.
    if (const Ref<Target> pointer = target.GetComponent<Target>())
      Announce(*activethrowable, pointer->titleText, pointer->icon);
  }
  SetActiveIfSet(throwablePath, true);
  activethrowable->SetActive(true);
}

void LevelController::EnablePrankAfterCraft() {
  const Crafting* step = CurTaskObj().CurrentStep();
  // A step without a cut-scene completes at once. With one, the step stays current until
  // CraftCutSceneComplete is called.
  if (!step || !step->hasCutscene) return CraftCutSceneComplete();
  LevelsManager::NotifySubscribers(GameStates::CraftCutStart);
  step->interactScene->Object().SetActive(true);
  step->interactScene->Play();
}

void LevelController::CraftCutSceneComplete() {
  const Crafting* step = CurTaskObj().CurrentStep();
  if (!step) return;
  // The scene must be hidden before the index moves, while the step is still the current one.
  if (step->hasCutscene) step->interactScene->Object().SetActive(false);
  // With two steps, the first completion goes from 0 to 1 and lays the second step; the next goes
  // to 2, where CurrentStep is null and the prank area is laid.
  ++CurTaskObj().curCraftIndex;
  LayCraftStepOrPrankArea();
}

void LevelController::HideMarkers() {
  // While crafting, several tasks may have markers out, so all are covered; otherwise a span of
  // one holds just the current task.
  for (Throwables& task : isCrafting ? std::span(tasks) : std::span(&CurTaskObj(), 1)) {
    task.collectObject->SetActive(false);
    for (const Crafting& step : task.craft) step.collectObject->SetActive(false);
  }
  SetActiveIfSet(activethrowable, false);
  if (CurTaskObj().throwTarget) CurTaskObj().throwTarget->Object().SetActive(false);
}

void LevelController::ShowWayOn() {
  if (LevelsManager::Instance().IsHitWaiting()) return;
  // HideMarkers hid everything, but only one thing comes back: the current craft step or, when
  // none is left or the level has no crafting, the prank area.
  const Crafting* step = isCrafting ? CurTaskObj().CurrentStep() : nullptr;
  SetActiveIfSet(step ? step->collectObject : activethrowable, true);
}

}  // namespace game
