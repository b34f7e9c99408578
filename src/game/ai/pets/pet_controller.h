#pragma once

#include "engine/audio/sound.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/fill_ring.h"
#include "engine/render/effects/particle_system.h"
#include "game/core/prelude.h"
#include "game/player/pads/pad_charge.h"
#include "game/services/ads/rewards_type.h"

namespace game {

/// A pet in a cage. Standing by it offers a video, after which it follows the child.
class PetController : public Component {
 public:
  static void Describe(Schema<PetController>& schema);

  Ref<FillRing> FillerImage;
  float FillSpeed = 1;
  float followSpeed = 3;
  Ref<SceneObject> cage;
  Ref<BoxCollider> boxCollider;
  Ref<ParticleSystem> particleToPlay;
  Ref<Sound> petAudio;
  float soundRepeatTime = 5;

  bool PlayerDetected() const { return isPlayerDetected_; }
  /// The child has come to it, and has left it.
  void StartFiller() { charge_.Fill(); }
  void StopFiller() { charge_.Drain(); }
  void GrantPet();
  void UserReward(RewardsType reward);
  void CageOpen();
  void StartPetSounds();
  void DisablePet() { Object().SetActive(false); }
  void EnablePet() { Object().SetActive(true); }

 private:
  void OnEnable() override;
  void OnFrame(float dt) override;

  PadCharge charge_;
  float repeatTime_ = 0;
  bool isPlayerDetected_ = false;
};

}  // namespace game
