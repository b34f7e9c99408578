#pragma once

#include <typeindex>

#include "game/ai/fsm/state.h"

namespace game::FSM {

/// Runs one character's graph of states, at every physics step.
class BaseStateMachine : public Component {
 public:
  static void Describe(Schema<BaseStateMachine>& schema);

  AICharacters character = AICharacters::Grumba;
  Ref<BaseState> initialState;
  AIStates fallbackState = AIStates::Patrol;  ///< What it does when nothing disturbs it, and so its kind.

  /// Empty until its object has been shown.
  Ref<BaseState> CurrentState() const { return currentState_; }
  AIStates PreviousState() const { return previousState_; }
  AIStates FallBack() const { return fallbackState; }

  void ChangeState(Ref<BaseState> newState, bool isFallBack);

  /// Where its own copy of that state lies in the pool, or -1.
  int CheckStatesPool(AIStates checkState) const;

  /// Remembers what it has found.
  template <class T>
  Ref<T> GetComponent() {
    Ref<Component>& cached = cachedComponents_[typeid(T)];
    if (!cached) cached = Object().GetComponent<T>();
    return static_cast<T*>(cached.Get());
  }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnStep(float dt) override;

  BaseState& AddToPool(Ref<BaseState> shared);

  std::map<std::type_index, Ref<Component>> cachedComponents_;
  Ref<BaseState> currentState_;
  AIStates previousState_ = AIStates::None;
  std::vector<std::unique_ptr<BaseState>> transitionedStates_;
};

}  // namespace game::FSM
