#pragma once

#include "game/core/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game::OmraTeam::Minigames::Flying {

/// The speed lines in front of the flight's camera.
class Trails : public Component {
 public:
  static void Describe(Schema<Trails>& schema);

  Ref<ParticleSystem> _trails;
  float _emissionModule = 0;  ///< The rate of its lines, taken when it starts.

  void SetEffectValue(float particleNumber);
  void SetEffectValueMultiple(float value);
  void Enable();
  void Disable();

 private:
  void OnStart() override;
};

/// Spins and pulses a pick-up while it waits.
class PowerUpAnimation : public Component {
 public:
  static void Describe(Schema<PowerUpAnimation>& schema);

  bool _enableAnimation = true;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Keeps the course under the plane as the plane flies on: its object goes along with the target in depth alone.
class FollowDepth : public Component {
 public:
  static void Describe(Schema<FollowDepth>& schema);

  Ref<Transform> target;

 private:
  void OnStep(float dt) override;
};

/// When a kind of pick-up may fill a spot of the course.
struct PowerUpInfo {
  static void Describe(Schema<PowerUpInfo>& schema);

  std::string name;
  Template prefab;
  float minimumSpawnPoint = 0;
  float spawnDistanceOffset = 0;
  float spawnProbability = 0;
  float prevSpawnPoint = 0;

  /// Far enough along, and far enough from the last one; the spot is then taken.
  bool IsSpawnable(float distance);
};

}  // namespace game::OmraTeam::Minigames::Flying
