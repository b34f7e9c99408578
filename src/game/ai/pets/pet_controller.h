#pragma once

#include "game/core/prelude.h"

namespace game {

/// A pet that waits until the child has stood by it for a while, and then follows.
class PetController : public Component {
 public:
  static void Describe(Schema<PetController>& schema);

  float FillSpeed = 1;
  float followSpeed = 3;

  bool PlayerDetected() const { return isPlayerDetected_; }

  /// The child has come to it, and has left it.
  void StartFiller();
  void StopFiller();

  void DisablePet() { Object().SetActive(false); }
  void EnablePet() { Object().SetActive(true); }

 private:
  void OnEnable() override;
  void OnFrame(float dt) override;

  float fill_ = 0;
  int fillDirection_ = 0;
  bool isPlayerDetected_ = false;
};

}  // namespace game
