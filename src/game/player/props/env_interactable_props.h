#pragma once

#include "engine/animation/animator.h"
#include "game/core/prelude.h"

namespace game {

/// The last is no ride, but the request to take the merry-go-round away.
enum class RideType { Swing, MerryGoRound, RockingHorse, Slide, DisableMerryGoRound };

/// A playground ride, offered while the child stands in its trigger.
class EnvInteractableProps : public Component {
 public:
  static void Describe(Schema<EnvInteractableProps>& schema);

  RideType ridetype = RideType::Swing;
  Ref<Animator> rideAnim;
  bool isInteracting = false;

  void CurrentInteractive(bool value) { isInteracting = value; }
  void PlayerRideAnimations(RideType ride);
};

}  // namespace game
