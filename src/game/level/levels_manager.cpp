/*
 * Binds the level hub to the scene data, subscribes its handlers to the event bus, and passes
 * requests about powers and looks on to the components that do the work. The events are static
 * while the handlers belong to one instance, so OnEnable ties each subscription to the time the
 * hub is enabled. Most power questions go to powerController, and costume changes go to
 * playerCustomize.
 */
#include "game/level/levels_manager.h"

#include <algorithm>

#include "engine/render/effects/particle_system.h"
#include "engine/ui/controls/button.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/sound/voice_over_manager.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/cutscenes/references.h"
#include "game/level/level_controller.h"
#include "game/player/powerups/power_up_controller.h"
#include "game/progression/customization/character_customization.h"

namespace game {

const Registered<LevelsManager> registered;

// isOccupied is not described here: it is run-time state that starts out false.
void AIFail::Describe(Schema<AIFail>& schema) {
  schema.RequiredFields<&AIFail::position>();
  schema.Shorthand<&AIFail::position>();
}

void LevelsManager::Describe(Schema<LevelsManager>& schema) {
  using Self = LevelsManager;
  schema.Extends<GenericSingleton>();
  schema.Fields<&Self::Player, &Self::playerHead, &Self::petFollow, &Self::failAIContainer, &Self::playerCustomize,
                &Self::AnimationEvent, &Self::levelContainer, &Self::Voices, &Self::powerController,
                &Self::timelineReferences, &Self::fastForwardBtn, &Self::timeSpeed, &Self::totalPets,
                &Self::petLevelRepeat>();
  schema.Operations<&Self::TapToPlay, &Self::OnClickSkipBtn, &Self::OnClickFastForwardBtn>();
}

void LevelsManager::OnEnable() {
  using Self = LevelsManager;
  WhileEnabled(PlayerCollectEvent, &Self::ItemCollected);
  WhileEnabled(PlayerThrowEvent, &Self::ItemThrow);
  WhileEnabled(CraftingEvent, &Self::CraftItemCollected);
  WhileEnabled(TargetReached, &Self::LevelReaction);
  WhileEnabled(ReactionComplete, &Self::EndReaction);
  WhileEnabled(VictoryComplete, &Self::VictoryCompleted);
  WhileEnabled(LevelFail, &Self::LevelFailure);
  WhileEnabled(Revive, &Self::RevivePlayer);
  // Crafting cut-scenes and mini-games both hide the player object through the same handler.
  WhileEnabled(CraftCutSceneStart, &Self::DisablePlayerObject);
  WhileEnabled(MiniGameStart, &Self::DisablePlayerObject);
  WhileEnabled(CraftCutSceneEnd, &Self::EnablePlayerObject);
}

// Height is taken out of the direction before the rotation is built, so the result turns but does
// not tilt. A camera at (0, 5, 10) seen from the origin gives the direction (0, 0, 10).
Quat LevelsManager::FacingCamera(Vec3 position) {
  return LookRotation(Flat(CameraController::Instance().MainCamera()->Object().Position() - position));
}

void LevelsManager::FillFailAISpot(Transform& obj) {
  // Takes the first spot in container order whose flag is false: with flags true, false, false it
  // is the second. If none is free, obj keeps its pose.
  const auto spot = std::ranges::find(failAIContainer, false, &AIFail::isOccupied);
  if (spot == failAIContainer.end()) return;
  // Marked at once, so that the next caller gets another spot.
  spot->isOccupied = true;
  obj.SetPose(spot->position->Position(), FacingCamera(spot->position->Position()));
}

bool LevelsManager::CheckActivePowerUp(PowerUps power, bool ignoreMagnitude) const {
  return powerController->CheckActivePowerUp(power, ignoreMagnitude);
}
bool LevelsManager::CheckAnyActivePowerUp() const { return powerController->CheckAnyPowerUpActivated(); }
PowerUps LevelsManager::CheckActivePowerBeforeFail() const { return powerController->CheckPowerBeforeFail(); }
// Unlike its neighbours this asks the level, so curLevel must be set by then.
bool LevelsManager::CheckIfAnyFloorPowerUpActive() const { return curLevel->CheckActiveFloorPowers(); }
void LevelsManager::SetPowerUp(int powerIndex) { powerController->SetFloorPowerUp(powerIndex); }
void LevelsManager::SetTimedPowerUp() { powerController->StartPowerUp(); }

void LevelsManager::ApplyFloorCustomization(CustomTypes type, int variationIndex) {
  playerCustomize->ApplyPartCustomization(type, variationIndex);
  // The effect is optional; the happy sound plays with or without it.
  if (playerCustomize->customApplyEffect) playerCustomize->customApplyEffect->Play();
  SoundManager::Instance().PlaySoundEffect(SoundNames::Happy);
}

void LevelsManager::EnableSpiderCostume() { playerCustomize->EnableSpider(); }
void LevelsManager::DisableSpiderCostume() { playerCustomize->DisableSpider(); }
void LevelsManager::EnableDefaultCostume() { playerCustomize->EnableDefaultOnRoll(); }
void LevelsManager::DisableDefaultCostume() { playerCustomize->DisableDefaultOnRoll(); }

}  // namespace game
