/*
 * Runs the kart game around the kart itself: it opens the screen and starts the countdown, routes
 * coins to the wallet, and switches boosts and magnets on and off. The kart's contact code reaches
 * it through the instance when a pick-up is touched. Each power-up sets a flag on the kart and
 * schedules its own end with CallLater, and the kart reads those flags to decide how hurdles and
 * further pick-ups behave.
 */
#include "game/minigames/karting/karting_game_controller.h"

#include "engine/camera/virtual_camera.h"
#include "engine/ui/visuals/panel_particles.h"
#include "game/core/economy/economy_manager.h"
#include "game/level/camera/camera_controller.h"
#include "game/minigames/karting/arcade_engine_audio.h"
#include "game/minigames/karting/karting_ui.h"
#include "game/minigames/karting/player_controller.h"
#include "game/minigames/minigame_power_up.h"

namespace game {
namespace {

const Registered<KartingGameController> registered;

constexpr float kBoostFactor = 1.5f;
// Roughly undoes kBoostFactor, as 1.5 * 0.67 = 1.005: a speed of 0.5 goes to 0.75 and back to
// about 0.5, provided maxSpeed did not clamp the rise.
constexpr float kBoostEndFactor = 0.67f;
constexpr float kBlurSeconds = 0.5f;

}  // namespace

void KartingGameController::Describe(Schema<KartingGameController>& schema) {
  using Self = KartingGameController;
  schema.Extends<MiniGame>();
  schema.RequiredFields<&Self::kart, &Self::kartCam, &Self::UIRef, &Self::CoinParticle, &Self::audio>();
  schema.Fields<&Self::_boostDuration, &Self::magnetObject, &Self::_magnetDuration>();
  schema.Operations<&Self::OnCoinParticleAttracted, &Self::ActivateBoost, &Self::ActivateMagnet,
                    &Self::DeactivateMagnet>();
}

void KartingGameController::OnCreate() {
  // A duplicate removes itself and leaves the published instance alone.
  if (*instance && *instance != this) return Object().Destroy();
  *instance = this;
}

void KartingGameController::StartGame() {
  UIRef->Object().SetActive(true);
  UIRef->CountdownTimer();
  kartCam->priority = kCameraPriority;
  // The coins fly to the wallet, which the level may have hidden.
  EconomyManager::Instance().EnableCoinBanner();
  CoinParticle->attractor = EconomyManager::Instance().GetCoinImageTransform();
}

void KartingGameController::EndGame() {
  UIRef->Object().SetActive(false);
  EconomyManager::Instance().DisableCoinBanner();
}

void KartingGameController::OnCoinCollect(Vec3 pos) { OmraTeam::Minigames::SendCoinToWallet(*CoinParticle, pos); }

// Pays one coin per arriving particle, so the wallet grows as the coins land rather than at
// pick-up.
void KartingGameController::OnCoinParticleAttracted() { EconomyManager::Instance().AddCoins(1); }

void KartingGameController::ActivateBoost() {
  audio->Boost();
  kart->ToggleBoostParticles(true);
  kart->SetMoveSpeed(kBoostFactor);
  CameraController::Instance().ToggleMotionBlur(kBlurSeconds);
  TweenFieldOfView(kBoostFieldOfView);
  CallLater<&KartingGameController::DeactiveBoost>(_boostDuration);
  // While this is set, objects tagged Hurdle burst without slowing the kart, and another boost
  // pick-up starts nothing.
  kart->isBoostActivated = true;
}

void KartingGameController::DeactiveBoost() {
  kart->ToggleBoostParticles(false);
  // SetMoveSpeed multiplies the current speed, so this must run once for each boost that was
  // started.
  kart->SetMoveSpeed(kBoostEndFactor);
  CameraController::Instance().UnToggleMotionBlur(kBlurSeconds);
  TweenFieldOfView(kFieldOfView);
  kart->isBoostActivated = false;
}

void KartingGameController::ActivateMagnet() {
  audio->Magnet();
  SetActiveIfSet(magnetObject, true);
  kart->ToggleMagnetParticles(true);
  kart->isMagnetActivated = true;
  CallLater<&KartingGameController::DeactivateMagnet>(_magnetDuration);
}

void KartingGameController::DeactivateMagnet() {
  kart->ToggleMagnetParticles(false);
  kart->isMagnetActivated = false;
  SetActiveIfSet(magnetObject, false);
}

void KartingGameController::TweenFieldOfView(float end) {
  // Starts from the present field of view, so the change has no jump even if the view is not at
  // either end value.
  tween::Value(kartCam, kartCam->fieldOfView, end, kBlurSeconds);
}

}  // namespace game
