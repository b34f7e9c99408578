/*
 * Each follower asks for its call after a random delay, and a shared manager decides whether it is
 * heard. Play arms the next call itself, so the chain runs until StopPlayingSound cancels it.
 */
#include "game/ai/followers/ai_minion_sfx.h"

#include "engine/audio/audio_source.h"
#include "game/core/saved/userprefs.h"

namespace game {

const Registered<AI_MinionSFX, AI_MinionSFXManager> registered;

void AI_MinionSFX::Describe(Schema<AI_MinionSFX>& schema) {
  schema.Fields<&AI_MinionSFX::enableSounds_, &AI_MinionSFX::delayRange_, &AI_MinionSFX::audioClip_>();
}

void AI_MinionSFX::StartPlayingSound() {
  if (enableSounds_) CallLater<&AI_MinionSFX::Play>(Random::Effects().Range(delayRange_.x, delayRange_.y));
}

void AI_MinionSFX::Play() {
  if (const Ref<AI_MinionSFXManager> voice = *AI_MinionSFXManager::instance) voice->PlaySound(audioClip_);
  StartPlayingSound();
}

void AI_MinionSFXManager::Describe(Schema<AI_MinionSFXManager>& schema) {
  schema.Fields<&AI_MinionSFXManager::cooldownTime_>();
}

void AI_MinionSFXManager::PlaySound(Ref<Sound> clip) {
  AudioSource& source = *GetComponent<AudioSource>();
  // A call that comes during the cooldown, over another sound or with sound switched off is
  // dropped, not kept for later.
  if (isInCooldown_ || source.IsPlaying() || !Userprefs::Instance().IsSound) return;
  source.clip = clip;
  source.Play();
  isInCooldown_ = true;
  CallLater<&AI_MinionSFXManager::Cooldown>(cooldownTime_);
}

}  // namespace game
