#include "game/player/movement/k_movement_speed.h"

namespace game {

void kMovementSpeed::Describe(Schema<kMovementSpeed>& schema) {
  using Self = kMovementSpeed;
  schema.Fields<&Self::movementSmooth, &Self::animationSmooth, &Self::rotationSpeed, &Self::walkByDefault,
                &Self::rotateWithCamera, &Self::walkSpeed, &Self::runningSpeed, &Self::sprintSpeed>();
}

void PaceChanges::Begin(const void* cause, Change change) {
  if (entries_.empty()) {
    profileBefore_ = profile_;
    dragBefore_ = drag_;
  }
  std::erase_if(entries_, [&](const Entry& entry) { return entry.cause == cause; });
  entries_.push_back({cause, std::move(change)});
  Apply();
}

void PaceChanges::End(const void* cause) {
  if (std::erase_if(entries_, [&](const Entry& entry) { return entry.cause == cause; }) > 0) Apply();
}

void PaceChanges::Apply() {
  profileBefore_.walkByDefault = profile_.walkByDefault;  // A child that has begun to run meanwhile goes on running.
  profile_ = profileBefore_;
  drag_ = dragBefore_;
  for (const Entry& entry : entries_) entry.change(profile_, drag_);
}

}  // namespace game
