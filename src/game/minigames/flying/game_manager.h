#pragma once

#include "game/minigames/mini_game.h"

namespace engine {
class PanelParticles;
}

namespace game::OmraTeam::Minigames::Flying {

class CharacterIKController;
class PlaneController;
class Trails;

/// The flight: the plane glides in, flies low over the course until the finish, and glides out. It holds the run's
/// flags, speeds the plane up, pays coins into the wallet and times boosts, magnets and portals.
class GameManager : public MiniGame {
 public:
  static void Describe(Schema<GameManager>& schema);

  static inline PerRun<Ref<GameManager>> instance;

  bool _isGamePaused = false;
  bool isInitialized = false;
  bool isGameOver = false;
  Ref<Transform> _camera;
  Ref<PlaneController> _planeController;
  Ref<SceneObject> _babyCharacter;
  Ref<Trails> _cameraTrails;
  Ref<CharacterIKController> _characterIKController;
  Ref<Transform> startPosition;
  Ref<Transform> camStartPos;
  Ref<Transform> camActivatePos;
  Ref<Transform> playerActivatePos;
  Ref<Transform> playerEndPos;
  Ref<Transform> cameraEndPos;
  Ref<SceneObject> _joystick;
  Ref<PanelParticles> CoinParticle;
  float _score = 0;  ///< Seconds toward the next speed-up.
  float _boostDuration = 3;
  float _magnetDuration = 5;
  int _hammerCount = 0;
  Ref<SceneObject> magnetObject;

  static constexpr float kSpeedUpSeconds = 10;
  static constexpr float kPortalSeconds = 2;

  /// The live manager's; false without one.
  static bool IsGamePaused();
  /// Starts a deferred run, then takes the value.
  void SetGamePaused(bool paused);
  /// Started, not paused and not over.
  static bool IsRunning();
  Vec3 PlayerPosition() const;

  void StartGame() override;
  void EndGame() override;

  void StartSequence();
  void EndSequence();
  void GameOver();

  void OnCoinCollect(Vec3 pos);
  void OnCoinParticleAttracted();
  void ActivateBoost();
  void DeactiveBoost();
  void ActivateMagnet();
  void DeactivateMagnet();
  void OpenPortal();
  void ClosePortal();
  void AddHammer(int amount) { _hammerCount += amount; }
  bool UseHammer();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnStep(float dt) override;

  void BeginRun();
  void StopEffects();
};

}  // namespace game::OmraTeam::Minigames::Flying
