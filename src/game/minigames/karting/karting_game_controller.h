#pragma once

#include "game/minigames/mini_game.h"

namespace engine {
class PanelParticles;
class VirtualCamera;
}  // namespace engine

namespace game {

namespace OmraTeam::Minigames::Karting {
class ArcadeEngineAudio;
class KartingUI;
class PlayerController;
}  // namespace OmraTeam::Minigames::Karting

/// The kart run: a countdown, then a drive down three lanes to the finish. It pays coins into the wallet and times
/// the kart's boosts and magnets.
class KartingGameController : public MiniGame {
 public:
  static void Describe(Schema<KartingGameController>& schema);

  static inline PerRun<Ref<KartingGameController>> instance;

  Ref<OmraTeam::Minigames::Karting::PlayerController> kart;
  Ref<VirtualCamera> kartCam;
  Ref<OmraTeam::Minigames::Karting::KartingUI> UIRef;
  Ref<PanelParticles> CoinParticle;
  Ref<OmraTeam::Minigames::Karting::ArcadeEngineAudio> audio;
  float _boostDuration = 3;
  Ref<SceneObject> magnetObject;
  float _magnetDuration = 5;

  static constexpr int kCameraPriority = 30;
  static constexpr float kBoostFieldOfView = 75;
  static constexpr float kFieldOfView = 60;

  void StartGame() override;
  void EndGame() override;

  /// Sends coins from there to the wallet.
  void OnCoinCollect(Vec3 pos);
  /// One coin has reached the wallet.
  void OnCoinParticleAttracted();

  void ActivateBoost();
  void DeactiveBoost();
  void ActivateMagnet();
  void DeactivateMagnet();

 private:
  void OnCreate() override;
  void TweenFieldOfView(float end);
};

}  // namespace game
