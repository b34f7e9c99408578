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
  if (*instance) return Remove();
  *instance = this;
}

void AI_MinionManager::AddMinion(AI_Minion& minion) { minions_.push_back(minion); }

void AI_MinionManager::RemoveMinion(AI_Minion& minion) { std::erase(minions_, &minion); }

void AI_MinionManager::MinionCaught(AI_Minion& minion) {
  caughtMinion_ = minion;
  RemoveMinion(minion);
}

Ref<AI_Minion> AI_MinionManager::GetMinion(Vec3 playerPos) const {
  if (IsChildUnstoppable()) return nullptr;
  const auto distance = [&](Ref<AI_Minion> minion) { return glm::distance(minion->Object().Position(), playerPos); };
  Ref<AI_Minion> nearest;
  for (const Ref<AI_Minion>& minion : minions_) {
    if (minion->CanBeCaught() && (!nearest || distance(minion) < distance(nearest))) nearest = minion;
  }
  return nearest;
}

}  // namespace game
