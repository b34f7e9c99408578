#pragma once

#include "game/core/prelude.h"
#include "game/player/pads/pad_charge.h"

namespace game {

/// A pet that waits until the child has stood by it for a while, and then follows.
class PetController : public Component {
 public:
  static void Describe(Schema<PetController>& schema);

  float FillSpeed = 1;
  float followSpeed = 3;

  bool PlayerDetected() const { return isPlayerDetected_; }

  /// The child has come to it, and has left it.
  void StartFiller() { charge_.Fill(); }
  void StopFiller() { charge_.Drain(); }

  void DisablePet() { Object().SetActive(false); }
  void EnablePet() { Object().SetActive(true); }

 private:
  void OnEnable() override;
  void OnFrame(float dt) override;

  PadCharge charge_;
  bool isPlayerDetected_ = false;
};

}  // namespace game
