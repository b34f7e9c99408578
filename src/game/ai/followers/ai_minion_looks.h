/*
 * Declares how a follower looks: one component drives its animation, one holds its particle
 * systems and one plays them. AI_Minion and AI_MinionMovement call these and need not know the
 * codes or the systems behind them.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/render/effects/particle_system.h"
#include "game/core/prelude.h"

namespace game {

/// Tells an animal's animator what to show, by the codes of its integer "animation".
class AI_MinionAnimator : public Component {
 public:
  static void Describe(Schema<AI_MinionAnimator>& schema);

  void SetValue(int code);
  // The pace is a squared speed, as CopyPosition passes it. A speed of 0.2 gives 0.04 and idles,
  // 0.4 gives 0.16 and walks, and 0.5 gives 0.25 and runs.
  void Move(float pace) { pace < 0.05f ? Idle() : pace < 0.25f ? Walk() : Run(); }
  void Idle() { SetValue(0); }
  void Walk() { SetValue(1); }
  void Run() { SetValue(2); }
  void Jump() { SetValue(3); }
  void Attack() { SetValue(6); }
  void Damage() { SetValue(7); }
  void Die() { SetValue(8); }

 private:
  Ref<Animator> animator_;
  // Starts at a value that is none of the codes above, so the first request gets through, Idle
  // with its 0 included.
  int lastAnimatorValue_ = -1;
};

/// An animal's effects.
class AI_MinionParticles : public Component {
 public:
  static void Describe(Schema<AI_MinionParticles>& schema);

  Ref<ParticleSystem> onEnableParticles;  ///< While it waits.
  Ref<ParticleSystem> happyParticles;
  Ref<ParticleSystem> captureParticles;
  Ref<ParticleSystem> boingParticles;
  Ref<ParticleSystem> cartoonFightParticles;
  std::vector<ParticleShape> happyTextures;
};

/// Plays them.
class AI_MinionParticlesHandler : public Component {
 public:
  static void Describe(Schema<AI_MinionParticlesHandler>& schema);

  void PlayOnEnable() { particles_->onEnableParticles->Play(); }
  void StopOnEnable();
  void StartHappy();
  void PlayBoing() { particles_->boingParticles->Play(); }
  void PlayCartoonFight() { particles_->cartoonFightParticles->Play(); }
  void PlayCaught();

 private:
  Ref<AI_MinionParticles> particles_;
};

}  // namespace game
