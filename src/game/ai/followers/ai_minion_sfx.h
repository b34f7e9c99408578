#pragma once

#include "engine/audio/sound.h"
#include "game/core/prelude.h"

namespace game {

/// Has a follower call out now and then.
class AI_MinionSFX : public Component {
 public:
  static void Describe(Schema<AI_MinionSFX>& schema);

  void StartPlayingSound();
  void StopPlayingSound() { CancelCall<&AI_MinionSFX::Play>(); }
  void Play();

 private:
  bool enableSounds_ = false;
  Vec2 delayRange_{0};
  Ref<Sound> audioClip_;
};

/// The one voice of all followers, so that a herd is no louder than a single animal.
class AI_MinionSFXManager : public Component {
 public:
  static void Describe(Schema<AI_MinionSFXManager>& schema);

  static inline PerRun<Ref<AI_MinionSFXManager>> instance;

  void PlaySound(Ref<Sound> clip);
  void Cooldown() { isInCooldown_ = false; }

 private:
  void OnCreate() override { *instance = this; }

  float cooldownTime_ = 5;
  bool isInCooldown_ = false;
};

}  // namespace game
