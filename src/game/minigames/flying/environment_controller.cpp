/*
 * Simulates flight by moving a fixed set of ground tiles backwards past the plane. OnStart lays
 * them out in a row, and OnStep shifts them and sends the rearmost to the far end with its hurdles
 * and power-ups reset. _visibleTiles stays sorted from rearmost to furthest ahead, which both
 * steps rely on.
 */
#include "game/minigames/flying/environment_controller.h"

#include "game/minigames/flying/game_manager.h"
#include "game/minigames/flying/ground_tile_manager.h"

namespace game::OmraTeam::Minigames::Flying {
namespace {

const Registered<EnvironmentController> registered;

constexpr float kFirstZ = -50;
constexpr float kBehind = -100;  // A tile further back than this goes to the front.

}  // namespace

void EnvironmentController::Describe(Schema<EnvironmentController>& schema) {
  using Self = EnvironmentController;
  schema.RequiredFields<&Self::_planeTilePrefab, &Self::_planeContainer>();
  schema.Fields<&Self::_maxTiles, &Self::powerUpInfos, &Self::_moveSpeed, &Self::_speedBounds, &Self::_cameraTrails>();
  schema.Operations<&Self::IncreaseSpeed, &Self::DecreaseSpeed, &Self::DisableEffects>();
}

void EnvironmentController::OnStart() {
  _distanceCovered = 0;
  _visibleTiles.clear();
  for (int i = 0; i < _maxTiles; ++i) {
    const Ref<SceneObject> tile = Instantiate(_planeTilePrefab, _planeContainer);
    // Tile 0 lies at -50 in the container and each further one a tile length ahead.
    tile->SetPosition(_planeContainer->TransformPoint({0, 0, kTileLength * static_cast<float>(i) + kFirstZ}));
    _visibleTiles.emplace_back(tile);
    GroundTileManager& ground = *tile->GetComponent<GroundTileManager>();
    ground.Initialize(*this);
    ground.CreateHurdles(i == 0);
    ground.CreatePowerUps(i == 0);
  }
}

void EnvironmentController::OnStep(float) {
  if (!GameManager::IsRunning() || _visibleTiles.empty()) return;
  // The step time is not used, so _moveSpeed is a distance per step.
  _distanceCovered += _moveSpeed;
  for (const Ref<Transform>& tile : _visibleTiles)
    tile->SetLocalPosition(tile->LocalPosition() - Vec3(0, 0, _moveSpeed));
  // Since the list is sorted, testing the front is enough. At exactly -100 a tile still stays.
  if (_visibleTiles.front()->LocalPosition().z >= kBehind) return;
  const Ref<Transform> tile = _visibleTiles.front();
  _visibleTiles.erase(_visibleTiles.begin());
  // Measured from the last tile rather than a fixed spot, so overshoot past the limit opens no
  // gap.
  tile->SetLocalPosition({0, 0, _visibleTiles.back()->LocalPosition().z + kTileLength});
  _visibleTiles.push_back(tile);
  GroundTileManager& ground = *tile->Object().GetComponent<GroundTileManager>();
  ground.ResetHurdles();
  ground.ResetPowerUps(_distanceCovered);
}

void EnvironmentController::SetMoveSpeed(float value, std::function<void()> onCompleteAction) {
  // value is a factor: at speed 0.5, a value of 2 aims for 1. A running tween is completed before
  // the new target is computed.
  if (_moveTween.IsAlive()) _moveTween.Complete();
  _moveTween =
      tween::Value(this, _moveSpeed, _moveSpeed * value, 0.5f).OnComplete([done = std::move(onCompleteAction)] {
        // Calling an empty std::function would throw.
        if (done) done();
      });
}

void EnvironmentController::IncreaseSpeed() {
  // Adds 5 percent, capped at the upper bound: from 1 with a bound of 1.02 it gives 1.02.
  _moveSpeed = std::min(_moveSpeed * 1.05f, _speedBounds.y);
  if (_cameraTrails) _cameraTrails->SetEffectValue(5 * _moveSpeed);
}

// Takes off 0.01 percent down to the lower bound; about 488 calls undo one increase.
void EnvironmentController::DecreaseSpeed(bool) { _moveSpeed = std::max(_moveSpeed * 0.9999f, _speedBounds.x); }

void EnvironmentController::DisableEffects() {
  if (_cameraTrails) _cameraTrails->Disable();
}

}  // namespace game::OmraTeam::Minigames::Flying
