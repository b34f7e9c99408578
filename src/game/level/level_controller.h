#pragma once

#include "game/level/definition/level_records.h"

namespace engine {
class Picture;
}

namespace game {

class AI_MinionSpawner;
class Collectable;
class EnemyAI;
class FloorPowerUp;

/// The root of every level: what its author wrote, and how far the child has come in it. Its tasks, its people, and its
/// pads and minigame each have a source file in definition/.
class LevelController : public Component {
 public:
  static void Describe(Schema<LevelController>& schema);

  EnvironmentData levelEnvironment;
  Ref<Transform> PlayerStartPos;
  int PlayerLives = 0;

  bool playIntro = false;
  Ref<Transform> introCamPos;
  bool hasIntroCinematics = false;
  Ref<TimelinePlayer> introPlayable;
  bool showLevelObjective = false;

  bool useDefaultCamSettings = true;
  Vec2 initialCamValue{0};  ///< Distance and pitch.
  Vec2 zoomOutCamValue{0};  ///< The same, once the item is picked up.

  std::vector<Throwables> tasks;
  bool isCrafting = false;  ///< All tasks are offered at once, and one of them wins the level.
  Ref<SceneObject> throwablePath;

  Ref<Transform> AiParent;
  std::vector<SpawnWanderAI> wanderAI;
  std::vector<Ref<EnemyAI>> AI;  ///< Content lists the pursuers that it has placed; the wanderers join them.
  std::vector<NPCType> npcCharacters;
  Ref<AI_MinionSpawner> minionSpawner;

  std::vector<FloorPowerUps> rewardPowerUps;
  std::vector<FloorCustomItems> rewardItems;

  MiniGameType minigameType = MiniGameType::None;
  MiniGamePlacement minigamePlace = MiniGamePlacement::None;
  Ref<SceneObject> MiniGameObject;
  Ref<Transform> playerNewPosition;
  Ref<Transform> miniPropPosition;
  bool spawnMiniProp = false;
  std::string miniPropString;
  std::vector<Ref<SceneObject>> TurnOffObjectsMini;

  // While it is played.

  int curTaskIndex = 0;
  Ref<SceneObject> activethrowable;  ///< The prank area.
  std::vector<Ref<SceneObject>> npcList;
  std::vector<Ref<FloorPowerUp>> activeFloorPowers;

  /// The first task, until another has been begun or chosen.
  Throwables& CurTaskObj() { return tasks.at(curTaskIndex); }
  int CurTaskNum() const { return curTaskIndex; }
  int TaskCount() const { return static_cast<int>(tasks.size()); }
  bool IsLastTask() const { return isCrafting || curTaskIndex + 1 == TaskCount(); }
  Vec3 GetPlayerSpawnPos() const { return PlayerStartPos->Position(); }

  // Tasks.
  void SetLevelObjectives(std::function<void()> callBack);
  /// Paints the popup that SetLevelObjectives would open, if the level has one, while the loading screen is up.
  void PaintLevelObjectivesAhead();
  /// Paints the icons that the tasks will show in `shownBy`, the next task's picture, while the loading screen is up.
  void PaintTaskIconsAhead(Picture& shownBy) const;
  void SetLevelVisuals();
  void NextTask();
  void EnablePrankArea(int index);
  void EnablePrankAfterCraft();
  void CraftCutSceneComplete();

  // Enemies and the characters of cut-scenes.
  void SetLevelAI();
  /// Reads the grown-ups that SetLevelAI brings out and the animals of the minion spawner, and makes their meshes and
  /// those of the level's own characters, while the loading screen is up.
  void PrepareCharactersAhead() const;
  void ResetEnemy(AIStates type, EnemyAI& previousEnemy, Vec3 spawnPosition, Quat rotation);
  void LoadNPC();
  void DisableCutSceneNPCs();
  void NextTaskRestore();
  void PlayerCaught();
  void ReviveLevel();
  void EndReactionStart();
  void EndReactionComplete();
  void StopAI();

  // Pads.
  void SetPowerUps();
  bool CheckRequiredPowerUp() const;
  void CheckRequiredPowerUp(PowerUps power);
  void ReviveFloorPowerUp();
  bool CheckActiveFloorPowers() const;
  void SetCustomItems();

  // The minigame.
  void StartMiniGame();
  void EndMiniGame();

 private:
  void OnEnable() override;
  void Check(const Node& node);

  Collectable& LayMarker(const Template& marker, Vec3 position, const std::string& title, const std::string& icon);
  Collectable& LayPickup(const Template& marker, Pickup& pickup);
  void LayCraftStepOrPrankArea();
  void LayPrankArea(bool hideTarget);
  void HideMarkers();
  void ShowWayOn();

  EnemyAI& CreateEnemy(AICharacters character, AITypes behaviour, Vec3 position, Quat rotation);

  void ContinueAfterMiniGame();
};

}  // namespace game
