/*
 * Runs a playground ride on events of LevelsManager, which reach each enabled ride, so
 * isInteracting decides which one answers. GrantRide moves the camera to the ride, spawns the
 * double, starts the animation and music, and switches the trigger collider off. EndInteraction
 * removes the double, hands camera and music back, and switches the collider on again after a
 * delay.
 */
#include "game/player/props/env_interactable_props.h"

#include "engine/ui/visuals/picture.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/levels_manager.h"
#include "game/services/ga_manager.h"
#include "game/ui/ui_manager.h"

namespace game {

const Registered<EnvInteractableProps> registered;

void EnvInteractableProps::Describe(Schema<EnvInteractableProps>& schema) {
  using Self = EnvInteractableProps;
  schema.Fields<&Self::ridetype, &Self::boxCollider, &Self::SpawnPos, &Self::playerContainer, &Self::cameraPosition,
                &Self::rideAnim, &Self::rideMusic>();
}

void EnvInteractableProps::OnEnable() {
  WhileEnabled(LevelsManager::DoRideInteraction, &EnvInteractableProps::GrantRide);
  WhileEnabled(LevelsManager::PlayerInteractedEnvEnd, &EnvInteractableProps::EndInteraction);
  // A child that has lost leaves the trigger without an exit.
  WhileEnabled(LevelsManager::LevelFail, [this] { isInteracting = static_cast<bool>(obj_); });
}

void EnvInteractableProps::CurrentInteractive(bool value) {
  isInteracting = value;
  UIManager::Instance().rideIcon->sprite = Sprite::Named(fmt::format("RideIcons/{}", ridetype));
}

void EnvInteractableProps::GrantRide() {
  if (!isInteracting) return;
  GAManager::Instance().NewDesignEvent("GamePlay:Ride:StartRide");
  LevelsManager::Instance().EnvPropInteraction(false);
  CameraController::Instance().SetUpRideCamera(cameraPosition);
  LevelsManager::NotifySubscribers(GameStates::InteractionEnvPropStart);
  SpawnPlayer();
  // Must follow SpawnPlayer, which sets the babyAnim_ that is used here.
  PlayerRideAnimations(ridetype);
  boxCollider->SetEnabled(false);
}

void EnvInteractableProps::EndInteraction() {
  if (!isInteracting) return;
  GAManager::Instance().NewDesignEvent("GamePlay:Ride:EndRide");
  if (obj_) obj_->Destroy();
  StopRideAnimations();
  // Clears isInteracting, so a further end event stops at the guard above until the ride is
  // offered again.
  CurrentInteractive(false);
  SoundManager::Instance().StopRideLoopingMusic();
  SoundManager::Instance().FadeInBGMusic(0.1f);
  UIManager::Instance().DisableInteractableBtn();
  LevelsManager::Instance().EnvPropInteraction(true);
  CameraController::Instance().SwitchCamera(GameStates::InteractionEnvPropEnd);
  // The trigger stays off for a while, so that the ride is not offered again the moment it ends.
  CallLater(5, [this] { boxCollider->SetEnabled(true); });
}

void EnvInteractableProps::SpawnPlayer() {
  obj_ = Instantiate("Pipkin/Pipkin", SpawnPos->Position(), SpawnPos->Rotation(), playerContainer);
  babyAnim_ = obj_->GetComponent<Animator>();
}

// The slide is ridden like the others, with its own clip and music: a rider who sat on it still and in silence would
// look broken.
void EnvInteractableProps::PlayerRideAnimations(RideType ride) {
  rideAnim->SetBool("Interaction", true);
  // This kind only hides the ride's object: no flag is set on the double, and the music stays as
  // it is.
  if (ride == RideType::DisableMerryGoRound) return rideAnim->Object().SetActive(false);
  // The parameter is "is" plus the formatted ride, so the animator's parameter names must agree
  // with how RideType is formatted.
  babyAnim_->SetBool(fmt::format("is{}", ride), true);
  SoundManager::Instance().FadeOutBGMusic(0.5f);
  SoundManager::Instance().PlayRideMusic(rideMusic, true, 0.1f);
}

}  // namespace game
