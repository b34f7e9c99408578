#pragma once

#include "engine/animation/animator_graph.h"
#include "engine/animation/timeline_player.h"
#include "game/ai/ai_types.h"
#include "game/core/prelude.h"
#include "game/core/scenes.h"
#include "game/level/definition/level_types.h"
#include "game/player/powerups/power_ups.h"
#include "game/progression/progression_types.h"

// What a level's definition is made of; docs/levels.md shows them in use.

namespace game {

/// Something to pick up.
struct Pickup {
  static void Describe(Schema<Pickup>& schema);

  ObjectType objectType{};
  Ref<SceneObject> collectObject;  ///< Where it lies; once it has been laid there, its marker.
  std::string collectString;
  bool spawnCollectObject = false;  ///< Whether the marker shows the item's model.
};

/// An ingredient to fetch before the prank.
struct Crafting : Pickup {
  static void Describe(Schema<Crafting>& schema);

  bool hasCutscene = false;
  Ref<TimelinePlayer> interactScene;
};

/// A choice between two pictures, "Icons/" + an option.
struct Options {
  static void Describe(Schema<Options>& schema);

  std::string message;
  std::string option1;
  std::string option2;
  int correctOption = 0;
  std::vector<Ref<SceneObject>> failureTimeline;
};

struct OptionsOnCollectable : Options {
  static void Describe(Schema<OptionsOnCollectable>& schema);

  std::vector<Ref<SceneObject>> OptionsCam;
};

struct OptionsOnTarget : Options {
  static void Describe(Schema<OptionsOnTarget>& schema);

  std::vector<Ref<SceneObject>> successTimeline;
};

/// One task: an item to fetch, and a prank to pull with it.
struct Throwables : Pickup {
  static void Describe(Schema<Throwables>& schema);

  LevelType taskType = LevelType::Throw;
  std::string taskDescription;
  bool showAnimatedObjective = false;
  Ref<AnimatorGraph> ObjectToAnimate;
  bool isFailure = false;  ///< Picking it up does not earn the offer of a revive.

  std::vector<Crafting> craft;
  int curCraftIndex = 0;

  /// Null when no step is left.
  Crafting* CurrentStep() { return curCraftIndex < std::ssize(craft) ? &craft[curCraftIndex] : nullptr; }

  Ref<SceneObject> triggerObject;  ///< Where the prank area is laid.
  Ref<Transform> throwTarget;
  float throwAngle = 0;
  bool simulatePhysics = false;
  bool throwObjOff = false;
  bool followOrientation = false;
  bool hasMiniGameAtReaction = false;  ///< The prank area shows `miniGameObject` in place of a throw.
  Ref<SceneObject> miniGameObject;

  bool isReactiveTask = false;
  Ref<Transform> reactionCamPos;
  bool hasCutScene = false;
  Ref<TimelinePlayer> reactionPlayable;
  bool hasVictoryReaction = false;
  Ref<TimelinePlayer> victoryPlayable;
  Ref<SceneObject> victoryObject;

  bool hasOptionOnCollect = false;
  bool hasOptionOnTarget = false;
  Ref<Transform> optionsCamPos;
  std::vector<OptionsOnCollectable> collectableOptions;
  std::vector<OptionsOnTarget> targetOptions;
};

struct EnvironmentData {
  static void Describe(Schema<EnvironmentData>& schema);

  Environments environment{};
  Scenes type = Scenes::Day;  ///< The scene that lights it.
  bool isCustomPos = false;
  Ref<Transform> LevelCustomPosition;

  /// The content of the layout under that light.
  std::string LayoutName() const;

 private:
  void Check(const Node& node);
};

/// An enemy to create when the level starts.
struct SpawnWanderAI {
  static void Describe(Schema<SpawnWanderAI>& schema);

  AICharacters characterType{};
  AITypes behaviourType{};
  float walkSpeed = 0;
  float runSpeed = 0;
  float rotationSpeed = 0;
  Ref<Transform> spawnPos;
  std::vector<Ref<Transform>> points;
  float waitAtPoint = 0;
  float radius = 3.5f;  ///< Of its vision cone.
  float angle = 40;
};

/// A pad with a power-up.
struct FloorPowerUps {
  static void Describe(Schema<FloorPowerUps>& schema);

  PowerReward rewardType = PowerReward::Free;
  PowerUps powerUp{};
  Ref<Transform> spawnPosition;
  bool isRequired = false;  ///< The task's item stays hidden until it is taken.
  bool isTimed = false;
  Ref<SceneObject> tutorialObj;
};

/// A pad with something to wear.
struct FloorCustomItems {
  static void Describe(Schema<FloorCustomItems>& schema);

  CustomizationReward rewardType = CustomizationReward::Free;
  CustomTypes itemType{};
  int variationID = 0;
  Ref<Transform> spawnPos;
};

}  // namespace game
