#pragma once

#include "engine/animation/clip.h"
#include "engine/render/effects/particle_system.h"
#include "game/core/prelude.h"

namespace game {

/// How an enemy looks while a fart cloud has made it dizzy.
class FartAI : public Component {
 public:
  static void Describe(Schema<FartAI>& schema);

  // Where one of these three is not set, the animator's own clip comes back.
  Ref<Clip> normalWalk;
  Ref<Clip> normalRun;
  Ref<Clip> normalIdle;

  Ref<Clip> dizzyWalk;
  Ref<Clip> dizzyIdle;
  Ref<ParticleSystem> dizzyParticles;

  void StartFartReaction();
  void EndFartReaction();

 private:
  void Swap(Ref<Clip> walk, Ref<Clip> run, Ref<Clip> idle);
};

}  // namespace game
