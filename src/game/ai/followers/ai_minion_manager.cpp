/*
 * Keeps the herd's list and offers enemies a follower to take. Animals add and remove themselves
 * through it, and each change raises an event that resizes the circle. MinionCaught remembers the
 * taken animal until ClearCaughtMinion is called.
 */
#include "game/ai/followers/ai_minion_manager.h"

#include "game/ai/enemy_ai.h"
#include "game/ai/followers/ai_minion.h"

namespace game {
namespace {

const Registered<AI_MinionManager> registered;

}  // namespace

Ref<AI_Minion> AI_MinionManager::FollowerToTake(Vec3 near) {
  return *instance ? (*instance)->GetMinion(near) : nullptr;
}

Ref<AI_Minion> AI_MinionManager::CaughtFollower() { return *instance ? (*instance)->caughtMinion_ : nullptr; }

void AI_MinionManager::OnCreate() {
  // The first manager keeps the slot, and a later one removes itself.
  if (*instance) return Remove();
  *instance = this;
  UpdateInnerCircleSize();
}

void AI_MinionManager::OnEnable() {
  WhileEnabled(OnMinionAdded, &AI_MinionManager::UpdateInnerCircleSize);
  WhileEnabled(OnMinionRemoved, &AI_MinionManager::UpdateInnerCircleSize);
}

void AI_MinionManager::UpdateInnerCircleSize() {
  // With two followers the radius is 0.5 and its square 0.25. The square feeds MaxCopyDistance, so
  // a larger herd may trail further behind.
  const float radius = 0.4f + 0.05f * minions_.size();
  CircleRadiusSquare = radius * radius;
  Object().SetLocalScale(radius);
}

void AI_MinionManager::OnTriggerEnter(Collider& other) {
  if (const auto touched = other.GetComponent<IInteractable>()) touched->Interact(Object());
}

void AI_MinionManager::OnTriggerExit(Collider& other) {
  if (const auto touched = other.GetComponent<IInteractable>()) touched->StopInteraction();
}

void AI_MinionManager::AddMinion(AI_Minion& minion) {
  minions_.push_back(minion);
  OnMinionAdded.Raise();
}

void AI_MinionManager::RemoveMinion(AI_Minion& minion) {
  // An animal that is no longer in the list is no error, but the event is raised all the same.
  std::erase(minions_, &minion);
  OnMinionRemoved.Raise();
}

void AI_MinionManager::MinionCaught(AI_Minion& minion) {
  // Set before the removal, so that whoever hears OnMinionRemoved can already ask for the caught
  // one.
  caughtMinion_ = minion;
  RemoveMinion(minion);
  OnMinionCaught.Raise();
}

Ref<AI_Minion> AI_MinionManager::GetMinion(Vec3 playerPos) const {
  if (IsChildUnstoppable()) return nullptr;
  const auto distance = [&](Ref<AI_Minion> minion) { return glm::distance(minion->Object().Position(), playerPos); };
  Ref<AI_Minion> nearest;
  for (const Ref<AI_Minion>& minion : minions_) {
    // On equal distances the earlier in the list stays chosen; with none to be caught the answer
    // is empty.
    if (minion->CanBeCaught() && (!nearest || distance(minion) < distance(nearest))) nearest = minion;
  }
  return nearest;
}

}  // namespace game
