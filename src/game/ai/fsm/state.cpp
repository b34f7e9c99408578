/*
 * Builds and runs a state's own copies of its actions and transitions. Init clones them from the
 * shared assets and has to come before Execute, which runs the actions and then lets each
 * transition ask its decision. A transition that fires calls back into the machine and changes its
 * current state at once.
 */
#include "game/ai/fsm/state.h"

#include "engine/scene/frame_loop.h"
#include "game/ai/fsm/base_state_machine.h"
#include "game/ai/fsm/data_asset_extension.h"

namespace game::FSM {
namespace {

const Registered<State, RemainInState, Transition> registered;

}  // namespace

void Transition::Describe(Schema<Transition>& schema) {
  schema.RequiredFields<&Transition::Decision>();
  schema.Fields<&Transition::isFallBackTransition, &Transition::TrueState, &Transition::FalseState>();
}

void Transition::Init() {
  decisionInstance_ = DataAssetExtension::Clone(Decision);
  // Through a reference, typeid gives the class of the object itself, so the derived decision is
  // noted and not the base.
  const FSM::Decision& decision = *decisionInstance_;
  FrameLoop::NoteEnabled(typeid(decision));
}

void Transition::Execute(BaseStateMachine& stateMachine) const {
  const Ref<BaseState> target = decisionInstance_->Decide(stateMachine) ? TrueState : FalseState;
  // A target equal to the current state is not filtered out: that state is exited and entered
  // again.
  if (target && !target.As<RemainInState>()) stateMachine.ChangeState(target, isFallBackTransition);
}

void State::Describe(Schema<State>& schema) {
  schema.RequiredFields<&State::state>();
  schema.Fields<&State::Action, &State::Transitions>();
}

void State::Init() {
  actionsList_.clear();
  transitionList_.clear();
  for (const Ref<FSMAction>& action : Action) {
    const FSMAction& copy = *actionsList_.emplace_back(DataAssetExtension::Clone(action));
    FrameLoop::NoteEnabled(typeid(copy));
  }
  for (const Ref<Transition>& transition : Transitions)
    transitionList_.emplace_back(DataAssetExtension::Clone(transition))->Init();
}

void State::Execute(BaseStateMachine& machine) {
  for (const auto& action : actionsList_) action->Execute(machine);
  // The loop goes on after a change: if the first transition leads to A and the second to B, A is
  // entered and exited within this step. The machine's pool keeps this state alive meanwhile.
  for (const auto& transition : transitionList_) transition->Execute(machine);
}

void State::EnterState(BaseStateMachine& machine) {
  for (const auto& action : actionsList_) action->Enter(machine);
}

void State::ExitState(BaseStateMachine& machine) {
  for (const auto& action : actionsList_) action->Exit(machine);
}

}  // namespace game::FSM
