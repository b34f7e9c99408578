#pragma once

#include "game/progression/progression_types.h"
#include "game/ui/widgets.h"

// These only show coins on their way. The screen that pays does the crediting.

namespace game {

/// A coin for each of the level reward, which the wallet's counter counts as they land.
class CollectingCoin : public Component {
 public:
  static void Describe(Schema<CollectingCoin>& schema);

  Template coinPrefab;
  float duration = 0.6f;  ///< Seconds that a coin flies.
  // How far from its centre the burst spreads the coins.
  float minX = -200;
  float maxX = 200;
  float minY = -200;
  float maxY = 200;

  /// A burst that is still running is dropped.
  void CollectCoins();
  void SetCoin(int value);

 private:
  void OnStart() override;
  Routine Burst();
  void Land(SceneObject& coin);

  int coin_ = 0;
  Tween reaction_;
};

/// One coin of a CoinsAI.
class CoinsAnimation : public Component {
 public:
  static void Describe(Schema<CoinsAnimation>& schema) { schema.Fields<&CoinsAnimation::time>(); }

  static inline RunEvent<> TweenComplete;

  float time = 0.4f;  ///< Seconds of the dart, before the burst's speed divides them.

  void StartAnimation(Vec3 finalPosition, float multiplier, std::function<void()> callback);
};

/// Coins that swell at set points, and then dart to a target.
class CoinsAI : public Component {
 public:
  static void Describe(Schema<CoinsAI>& schema);

  /// The wait before the next coin of any burst. It shrinks with each coin.
  static inline PerRun<float> coinActivationDelay{0.2f};

  std::vector<Vec2> CoinsList;  ///< Where each coin appears, from the start.
  Template coinPrefab;
  float speedMultiplier = 2;
  bool doPlaySound = false;
  OperationList CoinEndPos_CallBack;
  float delayDelta = 0.02f;
  float delayDefaultValue = 0.2f;

  void StartAnim(std::function<void()> completed, Ref<Transform> target, Ref<Transform> start);
  void TickSound();
  void PlayCoinsSound();

 private:
  void OnEnable() override;
  void OnDisable() override { *coinActivationDelay = delayDefaultValue; }
  Routine Spawn(Ref<Transform> target, Vec3 start);
  void CoinLanded();

  int count_ = 0;
  std::function<void()> completed_;
};

/// Shows a flight of particles to the counter of its currency.
class SetTarget : public Component {
 public:
  static void Describe(Schema<SetTarget>& schema);

  TR_RewardTypes type = TR_RewardTypes::None;
  Ref<PanelParticles> particleScript;

  void PlayParticle();

 private:
  void HideParticle() { Hide(particleScript); }
};

/// Names the burst that belongs to an object.
class ParticleBurstSpawner : public Component {
 public:
  static void Describe(Schema<ParticleBurstSpawner>& schema) { schema.Fields<&ParticleBurstSpawner::effectPrefab>(); }

  Template effectPrefab;
};

}  // namespace game
