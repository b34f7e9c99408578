#pragma once

#include "engine/physics/contacts.h"
#include "game/core/prelude.h"

namespace game {

class AI_Minion;

/// Rides on the child and keeps the list of its followers. Its trigger is what touches cages and animals.
class AI_MinionManager : public Component, public ContactListener {
 public:
  /// Empty in a level without followers.
  static inline PerRun<Ref<AI_MinionManager>> instance;
  static inline RunEvent<> OnMinionAdded, OnMinionRemoved, OnMinionCaught;

  // These two answer empty where there is no manager.
  static Ref<AI_Minion> FollowerToTake(Vec3 near);
  static Ref<AI_Minion> CaughtFollower();

  float CircleRadiusSquare = 0;

  void AddMinion(AI_Minion& minion);
  void RemoveMinion(AI_Minion& minion);
  void MinionCaught(AI_Minion& minion);
  void ClearCaughtMinion() { caughtMinion_ = nullptr; }
  bool IsMinionCaught() const { return static_cast<bool>(caughtMinion_); }
  /// The nearest that can be caught. None is given up while the child smashes or rolls.
  Ref<AI_Minion> GetMinion(Vec3 playerPos) const;
  /// The circle, and the trigger with it, grows with the herd.
  void UpdateInnerCircleSize();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  std::vector<Ref<AI_Minion>> minions_;
  Ref<AI_Minion> caughtMinion_;
};

}  // namespace game
