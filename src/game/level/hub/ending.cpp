/*
 * Ends an attempt, by success or failure, and carries out what the player chooses afterwards. Both
 * kinds of success pass through Win, which closes the attempt and moves the saved progress on
 * before any celebration starts. The end-screen actions then work from those saved preferences:
 * they settle which level is stored there, and Reload reads it back.
 */
#include "game/core/game_manager.h"
#include "game/core/saved/userprefs.h"
#include "game/core/screens/load_screen_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/sound/voice_over_manager.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/hub/reports.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"
#include "game/player/player_effects.h"
#include "game/progression/quests/quests_manager.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

void FadeOutVoices() { SoundManager::Instance().FadeOutSounds(0.2f, SoundManager::Instance().npcSounds); }

void FadeOutMusicAndVoices() {
  SoundManager::Instance().FadeOutBGMusic(1);
  FadeOutVoices();
}

}  // namespace

// Success

/// What every success begins with. False if the attempt has ended already.
bool LevelsManager::Win() {
  // Keeps a second success from moving the progress on twice.
  if (HasAttemptEnded()) return false;
  outcome_ = Outcome::Won;
  // The report and the two completed values must come before SavePrefs, which increments
  // levelIndex and may change the current chapter. After winning level 3, levelIndex is 4 while
  // wonLevel_ remains 3.
  ReportProgress(levelIndex, ProgressionStatus::Complete);
  UIManager::Instance().completedLevel = wonLevel_ = levelIndex;
  UIManager::Instance().completedChapter = wonChapter_ = Userprefs::Instance().levelPrefs.currentChapter;
  SavePrefs();
  FadeOutMusicAndVoices();
  return true;
}

void LevelsManager::SucceedByTask() {
  if (!Win()) return;
  StartRoutine(RotateToCamera());
  PlayEffect(PlayerEffectTypes::SuccessEffect, Player->Position() + kUp);
}

Routine LevelsManager::RotateToCamera() {
  co_await Seconds(0.5f);
  // Worked out before the camera switches to the success view, and applied again at the end, so
  // the child finishes in the same direction whatever has turned it in between.
  const Quat facing = FacingCamera(Player->Position());
  Player->SetRotation(facing);
  FadeOutMusicAndVoices();
  AnimationEvent.Invoke(PlayerStates::Clap);
  QuestsManager::QuestActionDone.Raise(QuestsType::LevelComplete);
  NotifySubscribers(GameStates::Success);

  co_await Seconds(0.5f);
  CameraController::Instance().SwitchCamera(GameStates::Success);
  co_await Seconds(0.5f);
  Player->SetRotation(facing);
}

void LevelsManager::SucceedByVictory() {
  if (!Win()) return;
  Voices->PlayPlayerVoiceOver(PlayerStates::Success);
  NotifySubscribers(GameStates::Success);
  // The child is shown and claps four seconds after the success has been announced.
  CallLater(4, [this] {
    EnablePlayerObject();
    AnimationEvent.Invoke(PlayerStates::Clap);
  });
}

// Fail and revive

void LevelsManager::LevelFailure() { StartRoutine(LevelFailDelay()); }

Routine LevelsManager::LevelFailDelay() {
  co_await Seconds(0.1f);
  ReportProgress(levelIndex, ProgressionStatus::Fail);
  // With DeathTrigger set, the child stays visible and no effect is played here.
  if (!DeathTrigger) {
    PlayEffect(PlayerEffectTypes::FailEffect, Player->Position());
    DisablePlayerObject();
  }
  FadeOutMusicAndVoices();
  Voices->PlayPlayerVoiceOver(PlayerStates::Cry);
}

void LevelsManager::Mudfail() {
  CallLater(0.5f, [this] { Player->SetRotation(FacingCamera(Player->Position())); });
  MudFail.Raise();
}

void LevelsManager::RevivePlayer() {
  // After such a death the child is moved to the spawn point while disabled. Otherwise it resumes
  // where it was caught.
  if (std::exchange(DeathTrigger, false)) {
    DisablePlayerObject();
    SpawnPlayer();
  }
  EnablePlayerObject();
  GadgetRevive.Raise();
}

// The buttons of the end screens

void LevelsManager::NextLevel() {
  // Win has already put the level to play next into the preferences, so storing them and reloading
  // is enough.
  Userprefs::SavePrefs();
  RetryLevel();
}

void LevelsManager::RetryLevel() {
  HidePlayer.Clear();
  Reload();
}

void LevelsManager::ReplayLevel() {
  LevelPrefs& saved = Userprefs::Instance().levelPrefs;
  // After a win levelIndex has moved on, so the level and chapter noted by Win are put back.
  // Otherwise levelIndex is used as it stands.
  if (outcome_ == Outcome::Won) {
    // The success may have moved on to another chapter.
    saved.currentChapter = wonChapter_;
    levelIndex = wonLevel_;
  }
  saved.unlockedLevel = levelIndex;
  Userprefs::SavePrefs();
  Reload();
}

void LevelsManager::Reload() {
  LoadScreenManager::Instance().LoadingScreen(true);
  FadeOutVoices();
  GameManager::Instance().ReloadScene(Userprefs::Instance().levelPrefs.unlockedLevel);
}

}  // namespace game
