/*
 * Runs the flight from glide in to finish or crash. StartSequence moves camera and plane into
 * place and BeginRun hands over control; from then on OnStep counts time toward speed-ups while
 * the plane's contacts call in for coins, boosts, magnets, portals and hammers. The flags for
 * started, paused and over are shared with the plane and the pause card, which read them to decide
 * whether to act. A run ends through EndSequence or GameOver, and both go through StopEffects
 * first.
 */
#include "game/minigames/flying/game_manager.h"

#include "engine/render/effects/particle_system.h"
#include "engine/ui/visuals/panel_particles.h"
#include "game/core/economy/economy_manager.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/levels_manager.h"
#include "game/minigames/flying/character_ik_controller.h"
#include "game/minigames/flying/flight_pieces.h"
#include "game/minigames/flying/plane_controller.h"
#include "game/minigames/minigame_power_up.h"
#include "game/player/player_effects.h"

namespace game::OmraTeam::Minigames::Flying {
namespace {

const Registered<GameManager> registered("FlightManager");

constexpr float kGlideIn = 1.5f;
constexpr float kGlideOut = 1;
constexpr float kBlurSeconds = 0.5f;

void Glide(Ref<Transform> mover, const Transform& to, float seconds, std::function<void()> done = {}) {
  tween::Move(mover, to.Position(), seconds).WithEase(Ease::Linear).OnComplete(std::move(done));
}

void Swing(Ref<Transform> camera, const Transform& to, float seconds) {
  tween::Move(camera, to.Position(), seconds);
  tween::Rotate(camera, to.Rotation(), seconds);
}

}  // namespace

void GameManager::Describe(Schema<GameManager>& schema) {
  using Self = GameManager;
  schema.Extends<MiniGame>();
  schema.RequiredFields<&Self::_camera, &Self::_planeController, &Self::_babyCharacter, &Self::_cameraTrails,
                        &Self::startPosition, &Self::camStartPos, &Self::camActivatePos, &Self::playerActivatePos,
                        &Self::playerEndPos, &Self::cameraEndPos, &Self::_joystick, &Self::CoinParticle>();
  schema.Fields<&Self::_characterIKController, &Self::_boostDuration, &Self::_magnetDuration, &Self::magnetObject>();
  schema.Operations<&Self::OnCoinParticleAttracted, &Self::GameOver, &Self::AddHammer>();
}

bool GameManager::IsGamePaused() { return *instance && (*instance)->_isGamePaused; }

bool GameManager::IsRunning() {
  const Ref<GameManager> manager = *instance;
  return manager && manager->isInitialized && !manager->_isGamePaused && !manager->isGameOver;
}

void GameManager::SetGamePaused(bool paused) {
  // If a pause is still set when the glide in ends, StartSequence's callback skips BeginRun, and
  // this call makes up for it. BeginRun clears the pause flag, so the given value has to be stored
  // after it.
  if (_isGamePaused && !isInitialized) BeginRun();
  _isGamePaused = paused;
}

Vec3 GameManager::PlayerPosition() const { return _planeController->Object().Position(); }

void GameManager::OnCreate() {
  // A second manager destroys itself and leaves the first one registered.
  if (*instance && *instance != this) return Object().Destroy();
  *instance = this;
}

void GameManager::StartGame() {
  EconomyManager::Instance().EnableCoinBanner();  // The coins fly to it, and the level may have hidden it.
  StartSequence();
}

void GameManager::OnStart() {
  _score = 0;
  isInitialized = isGameOver = false;
  // Camera and plane are put at their start poses here, since StartSequence moves them on from
  // wherever they stand.
  _camera->SetPose(camStartPos->Position(), camStartPos->Rotation());
  _planeController->Object().SetPose(startPosition->Position(), startPosition->Rotation());
  CoinParticle->attractor = EconomyManager::Instance().GetCoinImageTransform();
}

void GameManager::StartSequence() {
  Swing(_camera, *camActivatePos, kGlideIn);
  // The callback may outlive the manager, so it holds a Ref and tests it before touching any
  // member.
  Glide(_planeController->Object(), *playerActivatePos, kGlideIn, [self = Ref(this)] {
    if (self && !IsGamePaused()) self->BeginRun();
  });
}

void GameManager::BeginRun() {
  _planeController->Initialize();
  _joystick->SetActive(true);
  isInitialized = true;
  _isGamePaused = false;
  _cameraTrails->Enable();
  if (_characterIKController) _characterIKController->ikActive = true;
}

void GameManager::OnStep(float dt) {
  if (!IsRunning()) return;
  _score += dt;
  // Only running time counts, so a pause does not bring the next speed-up closer. The count
  // restarts from zero, which drops the small excess: 10.01 seconds becomes 0, not 0.01.
  if (_score <= kSpeedUpSeconds) return;
  _planeController->IncreaseSpeed();
  _score = 0;
}

void GameManager::EndGame() {
  SetGamePaused(true);
  isGameOver = true;
  _babyCharacter->SetActive(false);
  _camera->Object().SetActive(false);
  _joystick->SetActive(false);
  _planeController->Object().SetActive(false);
  EconomyManager::Instance().DisableCoinBanner();
}

void GameManager::StopEffects() {
  // Shared by both endings. With isGameOver set, IsRunning stays false, so steering and the
  // speed-up count stop, and the plane's contact checks refuse further contacts.
  _joystick->SetActive(false);
  SetGamePaused(true);
  isGameOver = true;
  _planeController->DisableEffects();
  if (_characterIKController) _characterIKController->ikActive = false;
}

void GameManager::EndSequence() {
  StopEffects();
  Swing(_camera, *cameraEndPos, kGlideOut);
  Glide(_planeController->Object(), *playerEndPos, kGlideOut, [self = Ref(this)] {
    if (!self) return;
    const Ref<SceneObject> effect =
        Instantiate("Effects/" + EnumName(PlayerEffectTypes::FailEffect), self->_babyCharacter->Position());
    if (const Ref<ParticleSystem> particles = effect->GetComponent<ParticleSystem>()) particles->Play();
    // Completion is announced one second after the glide out, which leaves the effect time to be
    // seen.
    self->CallLater(1, [] { LevelsManager::NotifySubscribers(GameStates::MiniGameComplete); });
  });
}

void GameManager::GameOver() {
  StopEffects();
  LevelsManager::NotifySubscribers(GameStates::Fail);
}

void GameManager::OnCoinCollect(Vec3 pos) { SendCoinToWallet(*CoinParticle, pos); }

// One coin per call; OnCoinCollect itself only sends the coin on its way from the pick-up's
// position.
void GameManager::OnCoinParticleAttracted() { EconomyManager::Instance().AddCoins(1); }

void GameManager::ActivateBoost() {
  _planeController->ToggleBoostParticles(true);
  _cameraTrails->SetEffectValueMultiple(2);
  // Speed changes are factors of the current speed, so DeactiveBoost's 0.67 roughly undoes this
  // one: 0.2 rises to 0.3 and comes back to 0.201.
  _planeController->SetMoveSpeed(1.5f);
  CameraController::Instance().ToggleMotionBlur(kBlurSeconds);
  CallLater<&GameManager::DeactiveBoost>(_boostDuration);
}

void GameManager::DeactiveBoost() {
  _planeController->ToggleBoostParticles(false);
  _cameraTrails->SetEffectValueMultiple(0.5f);
  CameraController::Instance().UnToggleMotionBlur(kBlurSeconds);
  _planeController->SetMoveSpeed(0.67f);
}

void GameManager::ActivateMagnet() {
  SetActiveIfSet(magnetObject, true);
  CallLater<&GameManager::DeactivateMagnet>(_magnetDuration);
}

void GameManager::DeactivateMagnet() { SetActiveIfSet(magnetObject, false); }

void GameManager::OpenPortal() {
  // The factors 4 and 0.25 cancel exactly: 0.2 becomes 0.8, then 0.2 again. The speed lines are
  // set to fixed rates instead, so the rate from before the portal is not restored.
  _planeController->SetMoveSpeed(4);
  _cameraTrails->SetEffectValue(50);
  CallLater<&GameManager::ClosePortal>(kPortalSeconds);
}

void GameManager::ClosePortal() {
  _cameraTrails->SetEffectValue(5);
  // Contacts come back only when the slowing has completed, so the plane does not meet hurdles
  // while still at portal speed.
  _planeController->SetMoveSpeed(0.25f, [plane = _planeController] {
    if (plane) plane->TogglePortal(false);
  });
}

bool GameManager::UseHammer() {
  // Returns true only if a hammer was there to spend, and takes it off the count in the same call.
  if (_hammerCount <= 0) return false;
  --_hammerCount;
  return true;
}

}  // namespace game::OmraTeam::Minigames::Flying
