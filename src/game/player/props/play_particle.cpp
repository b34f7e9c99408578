/*
 * Answers LevelsManager::TargetReached for as long as the component is enabled; React needs a
 * ParticleSystem on the same object.
 */
#include "game/player/props/play_particle.h"

#include "engine/render/effects/particle_system.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/levels_manager.h"

namespace game {

const Registered<PlayParticle> registered;

void PlayParticle::OnEnable() { WhileEnabled(LevelsManager::TargetReached, &PlayParticle::React); }

void PlayParticle::React() {
  GetComponent<ParticleSystem>()->Play();
  SoundManager::Instance().PlaySoundEffect(SoundNames::Hit);
}

}  // namespace game
