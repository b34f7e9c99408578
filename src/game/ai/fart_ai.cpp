/*
 * Swaps the animator's walk, run and idle clips for dizzy ones and plays particles, until
 * EndFartReaction stops them and puts the normal clips in.
 */
#include "game/ai/fart_ai.h"

#include "game/ai/animation_clip_overrides.h"

namespace game {
namespace {

const Registered<FartAI> registered;

}  // namespace

void FartAI::Describe(Schema<FartAI>& schema) {
  using Self = FartAI;
  schema.RequiredFields<&Self::dizzyWalk, &Self::dizzyIdle, &Self::dizzyParticles>();
  schema.Fields<&Self::normalWalk, &Self::normalRun, &Self::normalIdle>();
}

void FartAI::StartFartReaction() {
  dizzyParticles->Play();
  // The dizzy walk also replaces the run, so an enemy totters even while chasing.
  Swap(dizzyWalk, dizzyWalk, dizzyIdle);
}

void FartAI::EndFartReaction() {
  dizzyParticles->Stop();
  Swap(normalWalk, normalRun, normalIdle);
}

void FartAI::Swap(Ref<Clip> walk, Ref<Clip> run, Ref<Clip> idle) {
  const AnimationClipOverrides clips(*GetComponent<Animator>());
  clips.Set("Walk", walk);
  clips.Set("Run", run);
  clips.Set("Idle", idle);
}

}  // namespace game
