#pragma once

#include <algorithm>
#include <typeinfo>
#include <vector>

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
    // A kind is known by the address of its record, which the program holds once: its name takes longer to compare.
    const std::type_info* kind = &typeid(T);
    auto cached = std::ranges::find(cachedComponents_, kind, &Cached::kind);
    if (cached == cachedComponents_.end()) cached = cachedComponents_.insert(cached, {kind, nullptr});
    if (!cached->component) cached->component = Object().GetComponent<T>();
    return static_cast<T*>(cached->component.Get());
  }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnStep(float dt) override;

  BaseState& AddToPool(Ref<BaseState> shared);

  struct Cached {
    const std::type_info* kind;
    Ref<Component> component;
  };
  std::vector<Cached> cachedComponents_;
  Ref<BaseState> currentState_;
  AIStates previousState_ = AIStates::None;
  std::vector<std::unique_ptr<BaseState>> transitionedStates_;
};

}  // namespace game::FSM
