#pragma once

#include "game/player/surfaces/k_actions.h"

namespace game {

/// One end of a ladder. All its places face the rungs.
class kTriggerLadderAction : public Component {
 public:
  static void Describe(Schema<kTriggerLadderAction>& schema);

  bool isTop = false;
  Ref<Transform> lowestRung;
  Ref<Transform> highestRung;
  Ref<Transform> ground;   ///< Where the child steps off below,
  Ref<Transform> landing;  ///< and above.
};

/// On the child: takes a ladder that it walks into. There the stick climbs up and down, slides when it is pulled all
/// the way back, and lets go when it is pushed aside.
class kLadderAction : public kActionListener {
 public:
  static void Describe(Schema<kLadderAction>& schema);

  std::string actionTag = "LadderTrigger";
  float climbSpeed = 1.2f;
  float slideSpeed = 3;

 private:
  void OnEnable() override;
  void OnDisable() override { LetGo(); }
  void Approach(Ref<Collider> trigger);
  Routine Climb();
  Routine Shift(const char* state, Ref<Transform> to);
  void LetGo();
  Animator& Rig() const;

  Ref<kTriggerLadderAction> ladder_;
};

}  // namespace game
