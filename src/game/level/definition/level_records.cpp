/*
 * Declares how the records of a level definition are read: which fields must be given, which may
 * be left out, and which record builds on which. An omitted optional field keeps the default from
 * the struct, so changing a default there changes existing levels. Only EnvironmentData checks
 * itself after reading; the others are used by LevelController as they were read.
 */
#include "game/level/definition/level_records.h"

namespace game {

void Pickup::Describe(Schema<Pickup>& schema) {
  // The item is required because an omitted one would otherwise pass as GreenSauce, the zero
  // member. The place is required because LayPickup reads its position without a null test.
  schema.RequiredFields<&Pickup::objectType, &Pickup::collectObject>();
  schema.Fields<&Pickup::collectString, &Pickup::spawnCollectObject>();
}

void Crafting::Describe(Schema<Crafting>& schema) {
  schema.Extends<Pickup>();
  schema.Fields<&Crafting::hasCutscene, &Crafting::interactScene>();
}

void Options::Describe(Schema<Options>& schema) {
  using Self = Options;
  schema.Fields<&Self::message, &Self::option1, &Self::option2, &Self::correctOption, &Self::failureTimeline>();
}

void OptionsOnCollectable::Describe(Schema<OptionsOnCollectable>& schema) {
  schema.Extends<Options>();
  schema.Fields<&OptionsOnCollectable::OptionsCam>();
}

void OptionsOnTarget::Describe(Schema<OptionsOnTarget>& schema) {
  schema.Extends<Options>();
  schema.Fields<&OptionsOnTarget::successTimeline>();
}

void Throwables::Describe(Schema<Throwables>& schema) {
  using Self = Throwables;
  // A task is itself a pickup, so it too must give objectType and collectObject. curCraftIndex is
  // not described: it is progress made during play, and starts at 0.
  schema.Extends<Pickup>();
  schema.Fields<&Self::taskType, &Self::taskDescription, &Self::showAnimatedObjective, &Self::ObjectToAnimate,
                &Self::isFailure, &Self::craft>();
  schema.Fields<&Self::triggerObject, &Self::throwTarget, &Self::throwAngle, &Self::simulatePhysics, &Self::throwObjOff,
                &Self::followOrientation, &Self::hasMiniGameAtReaction, &Self::miniGameObject>();
  schema.Fields<&Self::isReactiveTask, &Self::reactionCamPos, &Self::hasCutScene, &Self::reactionPlayable,
                &Self::hasVictoryReaction, &Self::victoryPlayable, &Self::victoryObject>();
  schema.Fields<&Self::hasOptionOnCollect, &Self::hasOptionOnTarget, &Self::optionsCamPos, &Self::collectableOptions,
                &Self::targetOptions>();
}

void EnvironmentData::Describe(Schema<EnvironmentData>& schema) {
  using Self = EnvironmentData;
  schema.RequiredFields<&Self::environment>();
  schema.Fields<&Self::type, &Self::isCustomPos, &Self::LevelCustomPosition>();
  // The check needs both environment and type, so it can run only once the whole record has been
  // read.
  schema.AfterRead<&Self::Check>();
}

// Day and Garden give "Environment/Day/Garden", so a layout needs separate content for each light
// it is used under.
std::string EnvironmentData::LayoutName() const { return fmt::format("Environment/{}/{}", type, environment); }

void EnvironmentData::Check(const Node& node) {
  if (!Content::Exists(LayoutName())) node.Fail("there is no layout '{}'", LayoutName());
}

void SpawnWanderAI::Describe(Schema<SpawnWanderAI>& schema) {
  using Self = SpawnWanderAI;
  schema.RequiredFields<&Self::spawnPos>();
  // Speeds left out stay 0 and are copied to the enemy as 0, whereas the vision cone falls back to
  // radius 3.5 and angle 40.
  schema.Fields<&Self::characterType, &Self::behaviourType, &Self::walkSpeed, &Self::runSpeed, &Self::rotationSpeed,
                &Self::points, &Self::waitAtPoint, &Self::radius, &Self::angle>();
}

void FloorPowerUps::Describe(Schema<FloorPowerUps>& schema) {
  using Self = FloorPowerUps;
  schema.RequiredFields<&Self::powerUp, &Self::spawnPosition>();
  schema.Fields<&Self::rewardType, &Self::isRequired, &Self::isTimed, &Self::tutorialObj>();
}

void FloorCustomItems::Describe(Schema<FloorCustomItems>& schema) {
  using Self = FloorCustomItems;
  schema.RequiredFields<&Self::itemType, &Self::variationID, &Self::spawnPos>();
  schema.Fields<&Self::rewardType>();
}

}  // namespace game
