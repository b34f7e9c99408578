#pragma once

#include "game/ai/enemy_ai.h"
#include "game/ai/fsm/base_state_machine.h"

namespace game {

/// A character as its actions see it: its parts, and the moves that several of them share.
class Actor {
 public:
  explicit Actor(FSM::BaseStateMachine& machine) : machine_(machine) {}

  /// Throws if the character has none.
  template <class T>
  T& Part() const {
    return *machine_.GetComponent<T>();
  }
  FSM::BaseStateMachine& Machine() const { return machine_; }
  SceneObject& Body() const { return machine_.Object(); }
  NavAgent& Agent() const { return Part<NavAgent>(); }
  EnemyAI& Enemy() const { return Part<EnemyAI>(); }

  void Trigger(const char* name) const { Part<Animator>().SetTrigger(name); }
  void ShowSpeed(float speed) const { Part<Animator>().SetFloat(AIAnimatorParameters::AISpeed, speed); }
  void ShowPause(bool pauses) const { Part<Animator>().SetBool(AIAnimatorParameters::AIPause, pauses); }

  /// Puts `clip` into a slot of its animator, and starts the state that plays that slot.
  void PlayAs(std::string_view slot, Ref<Clip> clip, std::string_view state, float fadeSeconds) const;

  /// Its line for that state, or for the one it is in.
  void Say(AIStates state) const;
  void Say() const { Say(machine_.CurrentState()->state); }

  void CountChase() const;
  void CountFall() const;

  void Halt() const { Enemy().StopPatrol(Agent()); }
  void FaceCamera() const;

  /// A place that is written among its own children stays behind from then on.
  void MoveTo(Transform& place) const;

  /// It stops for the end of an attempt. One that was right behind the child steps aside, out of the camera's way.
  void GiveUp() const;

  // These two do nothing to a character without a vision cone.
  void StopLooking() const;
  void ResumeLooking() const;

 private:
  FSM::BaseStateMachine& machine_;
};

/// An action that is written for an Actor.
class ActorAction : public FSM::FSMAction {
 public:
  void Execute(FSM::BaseStateMachine& stateMachine) final { OnExecute(Actor(stateMachine)); }
  void Enter(FSM::BaseStateMachine& stateMachine) final { OnEnter(Actor(stateMachine)); }
  void Exit(FSM::BaseStateMachine& stateMachine) final { OnExit(Actor(stateMachine)); }

 private:
  virtual void OnExecute(Actor) {}
  virtual void OnEnter(Actor) {}
  virtual void OnExit(Actor) {}
};

Vec3 ChildPosition();

}  // namespace game
