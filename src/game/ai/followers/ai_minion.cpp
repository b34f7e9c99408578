#include "game/ai/followers/ai_minion.h"

#include "engine/animation/animator.h"
#include "game/ai/ai_types.h"
#include "game/ai/followers/ai_minion_manager.h"

namespace game {
namespace {

const Registered<AI_Minion> registered;

AI_MinionManager& Manager() { return **AI_MinionManager::instance; }

}  // namespace

void AI_Minion::Describe(Schema<AI_Minion>& schema) { schema.Fields<&AI_Minion::canBeCaught_>(); }

void AI_Minion::Interact() {
  if (isCaught_ || std::exchange(isFollowingLeader_, true)) return;
  Manager().AddMinion(*this);
}

void AI_Minion::OnCaught() {
  isCaught_ = true;
  isFollowingLeader_ = false;
  Manager().MinionCaught(*this);
}

void AI_Minion::OnCaughtSequence(Transform& ai) {
  Manager().ClearCaughtMinion();
  ai.Object().GetComponent<Animator>()->SetTrigger(AIAnimatorParameters::AISlipFall);
}

}  // namespace game
