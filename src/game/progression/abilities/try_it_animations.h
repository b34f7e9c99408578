#pragma once

#include "engine/animation/animator.h"
#include "game/player/powerups/power_ups.h"
#include "game/ui/widgets.h"

namespace game {

/// The preview of one power-up.
struct Ability {
  static void Describe(Schema<Ability>& schema);

  Ref<Picture> Img;
  Ref<PanelParticles> particle;
  std::string state;  ///< Of the child's model.
  Vec2 startPos{0};
  Vec2 endPos{0};
};

/// Shows what a power-up does: its picture makes an entrance while the child acts it out.
class TryItAnimations : public Component {
 public:
  static void Describe(Schema<TryItAnimations>& schema);

  std::map<PowerUps, Ability> abilities;
  Ref<Animator> abilityAnimController;
  Ref<Transform> defaultPos;

  void ActiveAbilityInTryItPanel(PowerUps type);

  /// Puts the child's model back where it began.
  void SetPostion();

 private:
  void Enter(PowerUps type, const Ability& ability);
  void Hop(const Ability& ability);

  Sequence sequence_;
};

}  // namespace game
