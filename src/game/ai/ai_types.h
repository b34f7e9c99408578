#pragma once

namespace game {

/// The order matters: up to Chase an enemy is on its feet, and can be bumped into and smashed.
enum class AIStates {
  Patrol,
  Rotate,
  Pusrsuit,
  Chase,
  Catch,
  Stop,
  Stay,
  Snatched,
  Fall,
  Casual,
  RemianInState,
  Task,
  Reaction,
  None,
  Cry,
  PetWait,
  PetFollow,
  PowerUpCollection,
  PowerUpActivation,
  SlipFall,
  Smashed,
  Fart,
  Revive,
};

enum class AICharacters { Grumba, Brumley, Pet, Nurse };

/// The kinds of enemy, in the order of the states that they fall back to.
enum class AITypes { Patrol, Rotation, Pursuit };

inline bool IsRunningAfterChild(AIStates state) { return state == AIStates::Pusrsuit || state == AIStates::Chase; }

/// The names that the grown-ups' animator answers to.
struct AIAnimatorParameters {
  static constexpr char AISpeed[] = "speed";
  static constexpr char AICatch[] = "catch";
  static constexpr char AIPause[] = "pause";
  static constexpr char AIAngry[] = "angry";
  static constexpr char AIFall[] = "fall";
  static constexpr char AIRun[] = "run";
  static constexpr char AICry[] = "cry";
  static constexpr char AISlipFall[] = "slip";
  static constexpr char AISmashed[] = "smashed";
  static constexpr char AIFarted[] = "farted";
  static constexpr char AIGetUp[] = "GetUpFall";  ///< A state, not a parameter.
};

}  // namespace game
