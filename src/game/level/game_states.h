#pragma once

namespace game {

/// What can happen in a level: the vocabulary of the event bus and of the camera director.
enum class GameStates {
  Collected,
  Thrown,
  Success,
  Fail,
  TargetReached,
  ReactionStart,
  ReactionComplete,
  LevelStart,
  StartIntro,
  NextTask,
  PlayerDetected,
  PlayerSprint,
  PowerUpActivate,
  Smash,
  HulkStart,
  HulkEnd,
  ShowOptions,
  Revive,
  InteractionEnvPropStart,
  InteractionEnvPropEnd,
  Ride,
  VictoryStart,
  VictoryComplete,
  TapToPlay,
  PowerupSelected,
  SuccessPanelActive,
  Crafting,
  CraftCutComplete,
  CraftCutStart,
  MiniGameStart,
  MiniGameComplete
};

}  // namespace game
