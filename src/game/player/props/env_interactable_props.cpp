#include "game/player/props/env_interactable_props.h"

namespace game {

const Registered<EnvInteractableProps> registered;

void EnvInteractableProps::Describe(Schema<EnvInteractableProps>& schema) {
  schema.Fields<&EnvInteractableProps::ridetype, &EnvInteractableProps::rideAnim>();
}

void EnvInteractableProps::PlayerRideAnimations(RideType ride) {
  if (ride == RideType::Slide) return;
  rideAnim->SetBool("Interaction", true);
  if (ride == RideType::DisableMerryGoRound) rideAnim->Object().SetActive(false);
}

}  // namespace game
