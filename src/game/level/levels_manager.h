#pragma once

#include "game/core/generic_singleton.h"
#include "game/core/scenes.h"
#include "game/level/game_states.h"
#include "game/player/animator_event.h"
#include "game/player/powerups/power_ups.h"
#include "game/progression/progression_types.h"

namespace engine {
class Button;
}

namespace game {

class CharacterCustomization;
class LevelController;
class PetSpawner;
class PowerUpController;
class References;
class VoiceOverManager;

/// A spot beside the child for an enemy that stops close by.
struct AIFail {
  static void Describe(Schema<AIFail>& schema);

  Ref<Transform> position;
  bool isOccupied = false;
};

/// The hub of the gameplay scene. It owns the event bus, and loads, runs and ends a level; each of these has a source
/// file of its own in hub/.
class LevelsManager : public GenericSingleton<LevelsManager> {
 public:
  using Notify = RunEvent<>;
  using HideState = RunEvent<bool>;
  using PowerUpInteractState = RunEvent<bool>;
  using NotifyCollection = RunEvent<int>;

  static void Describe(Schema<LevelsManager>& schema);

  // The bus.

  static inline Notify StartIntro, StartLevel, PlayerCollectEvent, PlayerThrowEvent, LevelFail, LevelCompleted,
      TargetReached, ReactionComplete, ReactionStart, NextTask, PlayerDetected, PowerUpActivated, EnemySmash,
      HulkIntroStart, HulkIntroEnd, ShowOptions, Revive, TapToPlayEvent, PlayerInteractedEnvStart,
      PlayerInteractedEnvEnd, DoRideInteraction, VictoryStart, VictoryComplete, TimeLineObjectsLoaded, PowerupSelected,
      GadgetRevive, CraftingEvent, CraftCutSceneEnd, CraftCutSceneStart, MudFail, MiniGameStart, MiniGameEnd;
  static inline HideState HidePlayer;                    ///< True when the stick is let go.
  static inline PowerUpInteractState CollectingPowerUp;  ///< True while the child stands on a pad.
  static inline NotifyCollection ItemCollectEvent;       ///< With the index of the item's task.

  /// Raises the event of a state. An attempt ends once: after it has, and until a revive, `Fail` raises nothing.
  static void NotifySubscribers(GameStates state);

  static void PlayerHide(bool state) { HidePlayer.Raise(state); }
  static void PowerUpCollectionState(bool state) { CollectingPowerUp.Raise(state); }
  static void PlayerItemCollected(int index) { ItemCollectEvent.Raise(index); }
  static void TimeLineReferencesLoaded() { TimeLineObjectsLoaded.Raise(); }

  // From the scene.

  Ref<SceneObject> Player;
  Ref<Transform> playerHead;
  Ref<Transform> petFollow;
  std::vector<AIFail> failAIContainer;
  Ref<CharacterCustomization> playerCustomize;
  AnimatorEvent AnimationEvent;
  Ref<SceneObject> levelContainer;
  Ref<VoiceOverManager> Voices;
  Ref<PowerUpController> powerController;
  Ref<References> timelineReferences;
  Ref<Button> fastForwardBtn;
  float timeSpeed = 3;  ///< How much faster a fast-forwarded intro runs.
  int totalPets = 4;
  int petLevelRepeat = 3;

  // The level that is loaded.

  Ref<LevelController> curLevel;
  Ref<SceneObject> envInstance;
  int levelIndex = 1;         ///< Its number in its chapter; after a success, the next one's.
  bool DeathTrigger = false;  ///< A deadly contact is ending the attempt.

  bool HasStarted() const { return hasStarted_; }

  /// Whether it is won, lost, or being lost to a deadly contact.
  bool HasAttemptEnded() const { return outcome_ != Outcome::Open || DeathTrigger; }

  /// The item reached its target after the attempt was lost. Its reaction follows a revive.
  bool IsHitWaiting() const { return hitWhileLost_; }

  // Loading.

  void LoadLevel(int chapNum, int levelNum);
  Routine LoadLevelRoutine(int chapNum, int levelNum);
  const std::vector<std::string>& GetCurrentLevelSequence(int chapNum) const;
  void UnloadLevelAssets();

  // The start and the intro.

  void TapToPlay();  ///< Starts the level, once.
  void StartLevelIntros();
  void ShowIntro();
  void ShowIntroCinematics();
  void EndIntroCinematic();
  void IntroCompleted();
  void ShowLevelObjectives();
  void SpawnLevelItems();
  void OnClickSkipBtn();
  void OnClickFastForwardBtn();
  Routine EnableSkipBtn();
  void DisableSkipBtn();

  // Tasks.

  void ItemCollected();
  void ItemThrow();
  void CraftItemCollected();
  void LevelReaction();
  void EndReaction();
  void LevelEndAfterMiniGame();
  void VictoryCompleted();

  // The end.

  void SavePrefs();  ///< Moves the saved progress past the level, and `levelIndex` with it.
  void IncrementNextChapterPrefs();
  void UnlockNewChapterPrefs();
  void LevelFailure();
  void Mudfail();
  void RevivePlayer();
  void NextLevel();
  void RetryLevel();
  void ReplayLevel();
  void SkipBonusPrefs();

  // Services.

  Ref<Transform> GetPlayerTransform() const { return Player; }
  Ref<Transform> GetPlayerHeadTransform() const { return playerHead; }
  Ref<Transform> GetPetFollowTransform() const { return petFollow; }
  void EnablePlayerObject() { Player->SetActive(true); }
  void DisablePlayerObject() { Player->SetActive(false); }
  void EnvPropInteraction(bool playerState) { Player->SetActive(playerState); }

  /// Stands `obj` on the first free spot, facing the camera.
  void FillFailAISpot(Transform& obj);

  bool CheckActivePowerUp(PowerUps power, bool ignoreMagnitude) const;
  bool CheckAnyActivePowerUp() const;
  PowerUps CheckActivePowerBeforeFail() const;
  bool CheckIfAnyFloorPowerUpActive() const;
  void SetPowerUp(int powerIndex);
  void SetTimedPowerUp();

  void ApplyFloorCustomization(CustomTypes type, int variationIndex);
  void EnableSpiderCostume();
  void DisableSpiderCostume();
  void EnableDefaultCostume();
  void DisableDefaultCostume();

 private:
  enum class Outcome { Open, Won, Lost };

  void OnEnable() override;

  bool Admits(GameStates state);

  Routine Set();
  Routine PrepareBeneathLoadingScreen();
  void SpawnPlayer();
  void InstantiateEnvironment();
  void InitializeOtherManagers();
  Routine LoadAdsOnStart();

  Routine SwitchToPlayerIntro();
  Routine ForwardBtnDelay();
  void SpawnPets();
  void SpawnTrail();
  void PrepareStartOfPlay() const;
  void LevelCompletion();
  void AdvanceTask();
  bool StartEndMiniGame();

  bool Win();
  void SucceedByTask();
  void SucceedByVictory();
  void EndChapter(int lastLevel);
  Routine RotateToCamera();
  Routine LevelFailDelay();
  void Reload();

  /// The level rotation with which something that stands at `position` faces the main camera.
  static Quat FacingCamera(Vec3 position);

  Ref<PetSpawner> _petSpawner;
  RoutineHandle forwardBtnDelay_;
  RoutineHandle skipBtnDelay_;
  Outcome outcome_ = Outcome::Open;
  bool hasStarted_ = false;
  bool isFastForwarded_ = false;
  bool hitWhileLost_ = false;
  int wonChapter_ = 0;
  int wonLevel_ = 0;
};

}  // namespace game
