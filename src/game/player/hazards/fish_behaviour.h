#pragma once

#include "engine/audio/sound.h"
#include "engine/render/effects/particle_system.h"
#include "game/core/prelude.h"

namespace game {

/// Fish that jump over their danger zones from the start of the level, until it is lost or a prank lands.
class FishBehaviour : public Component {
 public:
  static void Describe(Schema<FishBehaviour>& schema);

  std::vector<Ref<SceneObject>> fishes;
  std::vector<Ref<SceneObject>> redZones;
  float yOffset = 1;
  float tweenDuration = 0.5f;  ///< Up, and again down.
  float loopDelay = 2;
  float maxRandomDelay = 1;
  std::vector<Ref<ParticleSystem>> fishParticles;  ///< The splash of each fish, as far as it goes.
  Ref<Sound> fishSoundClip;

  void EnableFishHurdle();
  void StopFishes() { Object().SetActive(false); }

 private:
  void OnEnable() override;
  Routine JumpLoop();
  Routine Jump(std::size_t index, Vec3 home);
};

}  // namespace game
