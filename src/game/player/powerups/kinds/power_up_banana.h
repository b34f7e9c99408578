#pragma once

#include "game/player/animator_event.h"
#include "game/player/powerups/power_up.h"

namespace game {

class BananaCollision;
class EnemyAI;

/// Throws a banana peel or a toy brick, from the left hand, at each chaser that comes close.
class PowerUpBanana : public PowerUp {
 public:
  static void Describe(Schema<PowerUpBanana>& schema);

  Ref<Transform> leftHandBone;
  float throwAngle = 45;
  float maxDistanceFromEnemy = 2.5f;
  float gravity = 9.81f;
  AnimatorEvent AnimationEvent;

  /// The hand lets go of its piece.
  void ThrowObject();

 private:
  void Begin() override;
  void OnFrame(float) override;
  void OnDisable() override;

  void AimAt(const EnemyAI& enemy);
  void PanTowards(const EnemyAI& enemy) const;
  Routine SimulateProjectileTranslate(Ref<BananaCollision> piece);
  Routine StartAgain(float delay);

  Ref<Transform> target_;
  Ref<BananaCollision> throwObject_;  ///< In the hand or in the air.
  bool startUpdate_ = false;
  bool pauseUpdate_ = false;
};

/// Where on an enemy a peel and a brick are aimed.
class EnemyHitPoints : public Component {
 public:
  static void Describe(Schema<EnemyHitPoints>& schema);

  Ref<Transform> bananaPeelPos;
  Ref<Transform> legoHeadPos;
};

/// Beside the child's animator: gives the arm back once the toss is over.
class BananaLegoState : public Component {
 public:
  static void Describe(Schema<BananaLegoState>& schema);

  void OnStateExit(const std::string& layer);
};

}  // namespace game
