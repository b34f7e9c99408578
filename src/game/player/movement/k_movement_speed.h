#pragma once

#include "game/core/prelude.h"

namespace game {

/// A way of moving. Speeds are in metres a second.
struct kMovementSpeed {
  static void Describe(Schema<kMovementSpeed>& schema);

  float movementSmooth = 6;      ///< The rate at which the motion catches up with the stick.
  float animationSmooth = 0.2f;  ///< Seconds.
  float rotationSpeed = 16;      ///< Radians a second.
  bool walkByDefault = false;
  bool rotateWithCamera = false;
  float walkSpeed = 2;
  float runningSpeed = 4;
  float sprintSpeed = 6;
};

/// The passing changes that ground and hazards make to the child's pace. They may overlap and end in any order: when
/// the last has ended, the pace is what it was before the first.
class PaceChanges {
 public:
  using Change = std::function<void(kMovementSpeed& profile, float& drag)>;

  /// Both must outlive it.
  PaceChanges(kMovementSpeed& profile, float& drag) : profile_(profile), drag_(drag) {}

  /// `cause` is any address that stands for this change. A second one of the same cause replaces the first.
  void Begin(const void* cause, Change change);

  /// Does nothing for a cause that has not begun.
  void End(const void* cause);

 private:
  struct Entry {
    const void* cause;
    Change change;
  };

  void Apply();

  kMovementSpeed& profile_;
  float& drag_;
  kMovementSpeed profileBefore_;
  float dragBefore_ = 0;
  std::vector<Entry> entries_;
};

}  // namespace game
