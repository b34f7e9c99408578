#pragma once

#include "engine/animation/animator.h"
#include "game/player/powerups/power_ups.h"
#include "game/ui/widgets.h"

namespace game {

/// Shows on a panel what a power-up does: the child jumps into view and makes its move.
class PowerUpAnimationController : public Component {
 public:
  static void Describe(Schema<PowerUpAnimationController>& schema);

  Ref<Animator> abilityAnimController;
  Ref<Transform> baby;
  std::map<PowerUps, Ref<PanelParticles>> powerUpParticles;

  void ActiveAbilityInTryItPanel(PowerUps type);
  void AnimateBaby(std::function<void()> onComplete);
  void TriggerPowerUp(PowerUps type);

 private:
  Tween entrance_;
  std::optional<Vec3> restingPlace_;
};

}  // namespace game
