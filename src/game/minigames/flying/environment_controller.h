#pragma once

#include "game/core/prelude.h"
#include "game/minigames/flying/flight_pieces.h"

namespace game::OmraTeam::Minigames::Flying {

/// The ground under the flight: a few tiles that slide back under the plane, the last one jumping ahead, so that the
/// course never ends and nothing new is made once each spot has had its pick-ups.
class EnvironmentController : public Component {
 public:
  static void Describe(Schema<EnvironmentController>& schema);

  int _maxTiles = 3;
  std::vector<PowerUpInfo> powerUpInfos;  ///< In order of priority.
  float _moveSpeed = 0.5f;                ///< Each physics step.
  Vec2 _speedBounds{0.4f, 1};
  Template _planeTilePrefab;
  Ref<Transform> _planeContainer;
  Ref<Trails> _cameraTrails;
  std::vector<Ref<Transform>> _visibleTiles;  ///< The rearmost first.
  float _distanceCovered = 0;

  static constexpr float kTileLength = 100;

  float moveSpeed() const { return _moveSpeed; }
  void SetMoveSpeed(float value, std::function<void()> onCompleteAction = {});
  void IncreaseSpeed();
  void DecreaseSpeed(bool status);
  void DisableEffects();

 private:
  void OnStart() override;
  void OnStep(float dt) override;

  Tween _moveTween;
};

}  // namespace game::OmraTeam::Minigames::Flying
