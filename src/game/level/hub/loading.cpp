#include "engine/render/graphics.h"
#include "engine/render/model_renderer.h"
#include "game/ai/pets/pet_spawner.h"
#include "game/core/campaign/level_sequencer.h"
#include "game/core/saved/userprefs.h"
#include "game/core/screens/load_screen_manager.h"
#include "game/core/sound/voice_over_manager.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/cutscenes/references.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"
#include "game/player/powerups/power_up_controller.h"
#include "game/progression/customization/character_customization.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/menu/main_menu_manager.h"

namespace game {
namespace {

void GiveLives(const LevelController& level) {
  Userprefs& prefs = Userprefs::Instance();
  if (std::exchange(prefs.FailLoadLevel, false)) return;
  prefs.playerLives = level.PlayerLives > 1 ? std::min(level.PlayerLives, prefs.maxPlayerLives) : level.PlayerLives;
}

}  // namespace

void LevelsManager::LoadLevel(int chapNum, int levelNum) { StartRoutine(LoadLevelRoutine(chapNum, levelNum)); }

Routine LevelsManager::LoadLevelRoutine(int chapNum, int levelNum) {
  co_await Seconds(0.1f);
  // What this level shows asks for its meshes while it loads and in its first second; those of the levels before go.
  Model::BeginUse();
  HidePlayer.Clear();

  LevelPrefs& saved = Userprefs::Instance().levelPrefs;
  const LevelSequencer& sequencer = LevelSequencer::Sequencer();
  const int chapter = std::clamp<int>(chapNum, 0, sequencer.chapters.size() - 1);
  if (chapter != chapNum) saved.currentChapter = chapter;

  const int count = sequencer.LevelCount(chapter);
  if (levelNum < 1 || levelNum > count) levelNum = saved.GetLastUnlockLevelIndex(chapter);
  levelIndex = std::clamp(levelNum, 1, count);
  saved.unlockedLevel = levelIndex;

  const std::string& name = GetCurrentLevelSequence(chapter)[levelIndex - 1];
  curLevel = Instantiate("Levels/" + name, levelContainer)->GetComponent<LevelController>();
  SpawnPlayer();
  GiveLives(*curLevel);

  const std::string lighting = EnumName(curLevel->levelEnvironment.type);
  const SceneLoad load = SceneManager::LoadAsync(lighting, LoadMode::Additive);
  co_await load;
  SceneManager::SetActiveScene(*SceneManager::FindScene(lighting));
  co_await Set();
}

const std::vector<std::string>& LevelsManager::GetCurrentLevelSequence(int chapNum) const {
  return LevelSequencer::Sequencer()
      .ChaptersOf(Userprefs::Instance().levelPrefs.curLevelSequence)
      .at(chapNum)
      .LevelStrings;
}

void LevelsManager::SpawnPlayer() { Player->SetPosition(curLevel->GetPlayerSpawnPos()); }

Routine LevelsManager::Set() {
  const RoutineHandle preparing = StartRoutine(PrepareBeneathLoadingScreen());
  co_await Seconds(0.5f);
  co_await preparing;
  InitializeOtherManagers();
  curLevel->Object().SetActive(true);
  playerCustomize->ApplyCustomizationOnStart();
  EnablePlayerObject();
  if (!curLevel->useDefaultCamSettings) CameraController::Instance().AssignLevelCamValues(curLevel->initialCamValue);
  PrepareStartOfPlay();
  // The first frame without the loading screen rehearses what has woken since, which the layout's rehearsal left
  // little of.
  Graphics::Rehearse();

  Userprefs& prefs = Userprefs::Instance();
  if (!prefs.ShowMainMenu) TapToPlay();
  if (prefs.levelPrefs.LevelFromAD()) {
    prefs.levelPrefs.SetLevelFromAD(false);
    MainMenuManager::Instance().OnPlayInstantAfterLevelScreen();
    TapToPlay();
  }
  LoadScreenManager::Instance().CloseLoadingPanel();

  co_await Seconds(1);
  ModelRenderer::ForgetUnusedMeshes();
  co_await LoadAdsOnStart();
}

/// While the loading screen waits: the layout's meshes, then the layout, drawn for the first time beneath it, then the
/// grown-ups' and the animals' meshes, and then the ways in which play may draw what is there rehearsed, each in a
/// frame of its own, since the wait counts a frame as half a second at the most. The rehearsal may take several,
/// and the loading screen stays up until it is done, so that play builds no shader.
Routine LevelsManager::PrepareBeneathLoadingScreen() {
  co_await NextFrame();  // Not in that of the lighting's loading.
  ModelRenderer::MakeMeshesAhead(Template(curLevel->levelEnvironment.LayoutName()));
  co_await NextFrame();
  InstantiateEnvironment();
  co_await NextFrame();
  curLevel->PrepareCharactersAhead();
  co_await NextFrame();
  Graphics::Rehearse();
  do {
    co_await NextFrame();
  } while (Graphics::HasRehearsalToGo());
}

void LevelsManager::InstantiateEnvironment() {
  const EnvironmentData& environment = curLevel->levelEnvironment;
  envInstance = Instantiate(environment.LayoutName());
  SceneObject& layout = *envInstance->Child(0);
  if (environment.isCustomPos)
    layout.SetPose(environment.LevelCustomPosition->Position(), environment.LevelCustomPosition->Rotation());
  _petSpawner = layout.GetComponentInChildren<PetSpawner>(Include::Hidden);
}

void LevelsManager::InitializeOtherManagers() {
  powerController->Init();
  Voices->Init();
  timelineReferences->Init();
}

Routine LevelsManager::LoadAdsOnStart() {
  co_await Seconds(2);
  AdsManager::Instance().RequestAndLoadRewardedAd(0);
  co_await Seconds(3);
  AdsManager::Instance().LoadInterstitialAd(0);
}

void LevelsManager::UnloadLevelAssets() {
  envInstance->Destroy();
  SceneManager::FindScene(EnumName(curLevel->levelEnvironment.type))->Destroy();
  curLevel->Object().Destroy();
}

}  // namespace game
