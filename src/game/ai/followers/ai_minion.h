#pragma once

#include "game/core/prelude.h"

namespace game {

/// An animal that joins the child, and that an enemy takes in the child's place.
class AI_Minion : public Component {
 public:
  static void Describe(Schema<AI_Minion>& schema);

  bool IsFollowing() const { return isFollowingLeader_; }
  bool CanBeCaught() const { return canBeCaught_; }

  /// It joins the followers.
  void Interact();
  void OnCaught();

  /// It knocks that enemy over.
  void OnCaughtSequence(Transform& ai);

 private:
  bool canBeCaught_ = true;
  bool isCaught_ = false;
  bool isFollowingLeader_ = false;
};

}  // namespace game
