/*
 * Runs a character on private copies of shared states. Creation clones the initial state, start
 * enters it, and each step executes the current one. A change exits the old state, finds or clones
 * the copy for the new state's value, and enters that. Copies stay in the pool, so a state's
 * fields outlive a visit.
 */
#include "game/ai/fsm/base_state_machine.h"

#include <algorithm>

#include "game/ai/fsm/data_asset_extension.h"

namespace game::FSM {
namespace {

const Registered<BaseStateMachine> registered;

}  // namespace

void BaseStateMachine::Describe(Schema<BaseStateMachine>& schema) {
  using Self = BaseStateMachine;
  schema.RequiredFields<&Self::initialState>();
  schema.Fields<&Self::character, &Self::fallbackState>();
}

void BaseStateMachine::ChangeState(Ref<BaseState> newState, bool isFallBack) {
  // With fallbackState at Patrol, a fallback transition to any other state is dropped here, before
  // the current state is exited.
  if (isFallBack && newState->state != fallbackState) return;
  previousState_ = currentState_->state;
  currentState_->ExitState(*this);
  const int known = CheckStatesPool(newState->state);
  currentState_ = known >= 0 ? *transitionedStates_[known] : AddToPool(newState);
  currentState_->EnterState(*this);
}

int BaseStateMachine::CheckStatesPool(AIStates checkState) const {
  const auto found = std::ranges::find(transitionedStates_, checkState, [](const auto& copy) { return copy->state; });
  return found == transitionedStates_.end() ? -1 : static_cast<int>(found - transitionedStates_.begin());
}

void BaseStateMachine::OnCreate() { currentState_ = AddToPool(initialState); }

void BaseStateMachine::OnStart() { currentState_->EnterState(*this); }

void BaseStateMachine::OnStep(float) { currentState_->Execute(*this); }

BaseState& BaseStateMachine::AddToPool(Ref<BaseState> shared) {
  // The pool holds pointers, so the returned reference stays valid when the vector grows.
  BaseState& copy = *transitionedStates_.emplace_back(DataAssetExtension::Clone(shared));
  copy.Init();
  return copy;
}

}  // namespace game::FSM
