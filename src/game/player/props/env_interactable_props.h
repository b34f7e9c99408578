#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound.h"
#include "engine/physics/collider.h"
#include "game/core/prelude.h"

namespace game {

/// The last is no ride, but the request to take the merry-go-round away.
enum class RideType { Swing, MerryGoRound, RockingHorse, Slide, DisableMerryGoRound };

/// A playground ride, offered while the child stands in its trigger. The child waits unseen while a double rides.
class EnvInteractableProps : public Component {
 public:
  static void Describe(Schema<EnvInteractableProps>& schema);

  RideType ridetype = RideType::Swing;
  Ref<BoxCollider> boxCollider;
  Ref<Transform> SpawnPos;
  Ref<SceneObject> playerContainer;
  Ref<Transform> cameraPosition;
  Ref<Animator> rideAnim;
  Ref<Sound> rideMusic;

  bool isInteracting = false;

  void CurrentInteractive(bool value);
  void GrantRide();
  void EndInteraction();
  void SpawnPlayer();
  void PlayerRideAnimations(RideType ride);
  void StopRideAnimations() { rideAnim->SetBool("Interaction", false); }

 private:
  void OnEnable() override;

  Ref<SceneObject> obj_;
  Ref<Animator> babyAnim_;
};

}  // namespace game
