#pragma once

#include "game/ai/ai_types.h"
#include "game/core/prelude.h"

/// The assets that a character's graph is made of (see docs/ai.md). They are shared, so a machine runs copies of them.
namespace game::FSM {

class BaseStateMachine;

/// One thing that a character does while it is in a state. Its fields last from one visit of the state to the next.
class FSMAction : public Asset {
 public:
  static constexpr bool kCopyable = true;

  virtual void Execute(BaseStateMachine&) {}
  virtual void Enter(BaseStateMachine&) {}
  virtual void Exit(BaseStateMachine&) {}
};

/// A question about a character. Asking changes nothing.
class Decision : public Asset {
 public:
  static constexpr bool kCopyable = true;

  virtual bool Decide(BaseStateMachine&) const { return false; }
};

/// Anything that a transition can lead to.
class BaseState : public Asset {
 public:
  static constexpr bool kCopyable = true;

  AIStates state = AIStates::Patrol;  ///< A machine keeps one state for each value: the first that it meets.

  virtual void Init() {}
  virtual void Execute(BaseStateMachine&) {}
  virtual void EnterState(BaseStateMachine&) {}
  virtual void ExitState(BaseStateMachine&) {}
};

/// As the target of a transition: stay where you are.
class RemainInState final : public BaseState {};

/// Leads to one state or another by the answer of a decision. A target that is not set counts as RemainInState.
class Transition final : public Asset {
 public:
  static constexpr bool kCopyable = true;
  static void Describe(Schema<Transition>& schema);

  bool isFallBackTransition = false;  ///< Taken only by a machine whose fallback state is the target.
  Ref<FSM::Decision> Decision;
  Ref<BaseState> TrueState;
  Ref<BaseState> FalseState;

  void Init();
  void Execute(BaseStateMachine& stateMachine) const;

 private:
  std::shared_ptr<FSM::Decision> decisionInstance_;
};

/// Runs its actions and then all its transitions, in order, so the last transition that fires has the last word.
class State final : public BaseState {
 public:
  static void Describe(Schema<State>& schema);

  std::vector<Ref<FSMAction>> Action;
  std::vector<Ref<Transition>> Transitions;

  void Init() override;
  void Execute(BaseStateMachine& machine) override;
  void EnterState(BaseStateMachine& machine) override;
  void ExitState(BaseStateMachine& machine) override;

 private:
  std::vector<std::shared_ptr<FSMAction>> actionsList_;
  std::vector<std::shared_ptr<Transition>> transitionList_;
};

}  // namespace game::FSM
