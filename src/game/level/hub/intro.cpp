/*
 * Takes a loaded level from the first tap to the start of play. TapToPlay leads to a minigame or
 * to StartLevelIntros, which chooses between a camera intro, a cinematic and no intro. The routes
 * through StartLevelIntros meet in ShowLevelObjectives, and SpawnLevelItems then brings out the
 * enemies, pets and pads and announces LevelStart. PrepareStartOfPlay has to run earlier, beneath
 * the loading screen, and repeats the conditions used here to know what will be needed.
 */
#include <algorithm>

#include "engine/navigation/nav_surface.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/drawing.h"
#include "game/ai/followers/ai_minion_spawner.h"
#include "game/ai/pets/pet_spawner.h"
#include "game/core/campaign/level_sequencer.h"
#include "game/core/economy/economy_manager.h"
#include "game/core/saved/userprefs.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/cutscenes/cut_scenes.h"
#include "game/level/hub/reports.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"
#include "game/player/pads/trail_manager.h"
#include "game/progression/customization/costumes_reward.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

bool IsEveryNthLevel(int n) {
  const LevelPrefs& saved = Userprefs::Instance().levelPrefs;
  // With n = 3 this holds for overall levels 3, 6 and 9. Zero or less turns the feature off, and
  // also keeps the remainder from dividing by zero.
  return n > 0 && LevelSequencer::Sequencer().OverallLevel(saved.currentChapter, saved.unlockedLevel) % n == 0;
}

/// Whether the child has to stand there, where a cage or a pad would start a video that nobody asked for.
bool IsNeeded(const LevelController& level, Vec3 place) {
  const auto isNear = [&](Ref<Transform> spot, float reach) {
    // An unset spot counts as not near, so tasks may leave theirs out.
    return spot && glm::distance(spot->Position(), place) < reach;
  };
  return isNear(level.PlayerStartPos, 1.3f) || std::ranges::any_of(level.tasks, [&](const Throwables& task) {
           // The child throws from wherever it enters the prank area.
           return isNear(task.collectObject, 1.3f) || isNear(task.triggerObject, 2.2f);
         });
}

}  // namespace

void LevelsManager::TapToPlay() {
  // Loading can call this twice, once because the main menu is off and once because the level came
  // from an ad. Only the first call counts.
  if (std::exchange(hasStarted_, true)) return;
  if (curLevel->minigamePlace == MiniGamePlacement::Start) return NotifySubscribers(GameStates::MiniGameStart);
  StartLevelIntros();
}

void LevelsManager::StartLevelIntros() {
  curLevel->LoadNPC();
  // If a level has both kinds of intro, the camera intro wins and the cinematic is not played.
  if (curLevel->playIntro) return ShowIntro();
  if (curLevel->hasIntroCinematics) return ShowIntroCinematics();
  ShowLevelObjectives();
  CameraController::Instance().SwitchCamera(GameStates::LevelStart);
  // The other two routes report the start in IntroCompleted, so each route reports it once.
  ReportProgress(levelIndex, ProgressionStatus::Start);
}

void LevelsManager::ShowIntro() {
  NotifySubscribers(GameStates::StartIntro);
  ReportPrank(levelIndex, "IntroStart");
  StartRoutine(SwitchToPlayerIntro());
}

Routine LevelsManager::SwitchToPlayerIntro() {
  co_await Seconds(3);
  ShowLevelObjectives();
  CameraController::Instance().SwitchCamera(GameStates::LevelStart);
  IntroCompleted();
}

void LevelsManager::ShowIntroCinematics() {
  NotifySubscribers(GameStates::StartIntro);
  ReportPrank(levelIndex, "IntroStart");
  DisablePlayerObject();
  PlayCutScene(*curLevel->introPlayable);
  fastForwardBtn->Object().SetActive(true);
  forwardBtnDelay_ = StartRoutine(ForwardBtnDelay());
  skipBtnDelay_ = StartRoutine(EnableSkipBtn());
}

Routine LevelsManager::ForwardBtnDelay() {
  const Ref<Timeline> timeline = curLevel->introPlayable->timeline;
  if (!timeline) co_return Log::Warning("No timeline is assigned to the intro");
  // An empty collection has no last element, so rbegin below must not be reached.
  if (timeline->signals.empty()) co_return;

  const float lastSignal = timeline->signals.rbegin()->first;
  Log::Info("OT >> Signal Track");
  Log::Info("OT >> Time : {}", lastSignal);
  if (lastSignal >= 5) {
    Log::Info("OT >> Forward Btn Delay");
    co_await Seconds(2);
  }
  fastForwardBtn->Object().SetActive(true);
}

void LevelsManager::OnClickFastForwardBtn() {
  isFastForwarded_ = true;
  // The speed is multiplied, so a second click would speed the intro up again: with timeSpeed 3,
  // from 3 to 9.
  fastForwardBtn->interactable = false;
  Clock::SetTimeScale(Clock::TimeScale() * timeSpeed);
}

void LevelsManager::OnClickSkipBtn() {
  EndIntroCinematic();
  ShowLevelObjectives();
}

Routine LevelsManager::EnableSkipBtn() {
  co_await Seconds(5);
  UIManager::Instance().skipBtn->SetActive(true);
}

void LevelsManager::DisableSkipBtn() { UIManager::Instance().skipBtn->SetActive(false); }

void LevelsManager::EndIntroCinematic() {
  // Time goes back to normal speed only if the button was used; otherwise the time scale is left
  // alone.
  if (std::exchange(isFastForwarded_, false)) Clock::SetTimeScale(1);
  // Both delays are stopped before the buttons are hidden. A delay still running could bring its
  // button back once play has begun.
  forwardBtnDelay_.Stop();
  skipBtnDelay_.Stop();
  fastForwardBtn->Object().SetActive(false);
  DisableSkipBtn();
  CameraController::Instance().SwitchCamera(GameStates::LevelStart);
  EnablePlayerObject();
  curLevel->introPlayable->Object().SetActive(false);
  curLevel->DisableCutSceneNPCs();
  IntroCompleted();
}

void LevelsManager::IntroCompleted() {
  ReportPrank(levelIndex, "IntroComplete");
  ReportProgress(levelIndex, ProgressionStatus::Start);
}

void LevelsManager::ShowLevelObjectives() {
  // Without an objective to show, play starts at once. Otherwise it waits for the callback handed
  // to the popup.
  if (!curLevel->showLevelObjective) return SpawnLevelItems();
  curLevel->SetLevelObjectives([self = Ref(this)] { self->SpawnLevelItems(); });
}

void LevelsManager::SpawnLevelItems() {
  EconomyManager::Instance().DisableCoinBanner();
  EconomyManager::Instance().DisableGemBanner();
  // Pets and enemies are scheduled instead of being made within this call, while the minions are
  // initialized before LevelStart is announced. The visuals, pads and custom items follow half a
  // second later.
  CallLater<&LevelsManager::SpawnPets>(0);
  CallLater(0, [this] { curLevel->SetLevelAI(); });
  if (curLevel->minionSpawner) curLevel->minionSpawner->Initialize(*Player);
  NotifySubscribers(GameStates::LevelStart);
  CallLater(0.5f, [this] {
    curLevel->SetLevelVisuals();
    curLevel->SetPowerUps();
    curLevel->SetCustomItems();
  });
}

void LevelsManager::SpawnPets() {
  // The spots are removed before the choice below, because the pet and the trail both draw on this
  // list. SpawnTrail therefore must not be called ahead of this step.
  if (_petSpawner)
    std::erase_if(_petSpawner->spawnPoints, [&](Ref<Transform> spot) { return IsNeeded(*curLevel, spot->Position()); });
  // A level gets a pet or the chance of a trail, not both. With petLevelRepeat = 4, overall level
  // 8 tries the pet and level 9 goes on to SpawnTrail.
  if (!IsEveryNthLevel(petLevelRepeat)) return CallLater<&LevelsManager::SpawnTrail>(0);
  if (_petSpawner) _petSpawner->SpawnPet();
}

/// What the start of play needs, worked out while the loading screen is still up: the grown-ups' paths, the pet, and
/// the pictures of the in-level interface, of the task's popup and of the tasks' icons, which include photographs of
/// models; and those of the success panel, which would otherwise hold up the frame in which it pops in.
void LevelsManager::PrepareStartOfPlay() const {
  NavSurface::BuildNow();
  UIManager& ui = UIManager::Instance();
  curLevel->PaintLevelObjectivesAhead();  // First, as it shows first.
  if (ui.gamePlayPanel) PaintAhead(*ui.gamePlayPanel);
  if (ui.nextTaskIcon) curLevel->PaintTaskIconsAhead(*ui.nextTaskIcon);
  // The same test as in SpawnPets, so a pet is prepared just for the levels that will bring one
  // out.
  if (_petSpawner && IsEveryNthLevel(petLevelRepeat)) _petSpawner->PrepareNextPet();
  if (ui.successPanel) PaintAhead(*ui.successPanel);
  if (ui.costumesReward) ui.costumesReward->PaintNextCostumeAhead();
}

void LevelsManager::SpawnTrail() {
  TrailManager& trails = TrailManager::Instance();
  // The trail has its own interval, but it still depends on the layout's pet spawner for its
  // places.
  if (_petSpawner && IsEveryNthLevel(trails.trailLevelRepeat)) trails.SpawnTrailObject(_petSpawner->spawnPoints);
}

}  // namespace game
