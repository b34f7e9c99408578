/*
 * Turns simple requests such as "run" or "be happy" into animator codes and particle calls. The
 * animator half remembers the last code, while the handler works on the systems that
 * AI_MinionParticles holds.
 */
#include "game/ai/followers/ai_minion_looks.h"

namespace game {

const Registered<AI_MinionAnimator, AI_MinionParticles, AI_MinionParticlesHandler> registered;

void AI_MinionAnimator::Describe(Schema<AI_MinionAnimator>& schema) {
  schema.RequiredFields<&AI_MinionAnimator::animator_>();
}

void AI_MinionAnimator::SetValue(int code) {
  // Callers may repeat a code with each movement of the child; the animator hears of it just when
  // it changes.
  if (std::exchange(lastAnimatorValue_, code) != code) animator_->SetInt("animation", code);
}

void AI_MinionParticles::Describe(Schema<AI_MinionParticles>& schema) {
  using Self = AI_MinionParticles;
  schema.RequiredFields<&Self::onEnableParticles, &Self::happyParticles, &Self::captureParticles, &Self::boingParticles,
                        &Self::cartoonFightParticles, &Self::happyTextures>();
}

void AI_MinionParticlesHandler::Describe(Schema<AI_MinionParticlesHandler>& schema) {
  schema.RequiredFields<&AI_MinionParticlesHandler::particles_>();
}

void AI_MinionParticlesHandler::StopOnEnable() {
  const Ref<ParticleSystem> waiting = particles_->onEnableParticles;
  // The effect shrinks away first, and is stopped and cleared once it can no longer be seen.
  tween::Scale(waiting->Object(), 0, 0.3f).OnComplete([waiting] {
    waiting->Stop();
    waiting->Clear();
  });
}

void AI_MinionParticlesHandler::StartHappy() {
  // One picture is drawn at random for each burst and replaces the whole sprite list.
  particles_->happyParticles->sprites = {Random::Effects().Pick(particles_->happyTextures)};
  particles_->happyParticles->Play();
}

void AI_MinionParticlesHandler::PlayCaught() {
  particles_->captureParticles->Object().SetLocalPosition(kUp);
  particles_->captureParticles->Play();
}

}  // namespace game
