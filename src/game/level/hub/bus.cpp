/*
 * Raises the event that belongs to a game state, once the hub has agreed to it. NotifySubscribers
 * looks the event up, asks Admits, and then runs the subscribers. Admits records the outcome and
 * any held hit as it answers, so it must be asked once per notification and not merely to peek.
 */
#include "game/level/levels_manager.h"

namespace game {
namespace {

const Event<>* EventOf(GameStates state) {
  using Bus = LevelsManager;
  using enum GameStates;
  // PlayerSprint and SuccessPanelActive have no entry, so notifying of them raises nothing.
  static const std::map<GameStates, const Event<>*> kEvents{
      {Collected, &Bus::PlayerCollectEvent},
      {Thrown, &Bus::PlayerThrowEvent},
      {Success, &Bus::LevelCompleted},
      {Fail, &Bus::LevelFail},
      {TargetReached, &Bus::TargetReached},
      {ReactionStart, &Bus::ReactionStart},
      {ReactionComplete, &Bus::ReactionComplete},
      {LevelStart, &Bus::StartLevel},
      {StartIntro, &Bus::StartIntro},
      {NextTask, &Bus::NextTask},
      {PlayerDetected, &Bus::PlayerDetected},
      {PowerUpActivate, &Bus::PowerUpActivated},
      {Smash, &Bus::EnemySmash},
      {HulkStart, &Bus::HulkIntroStart},
      {HulkEnd, &Bus::HulkIntroEnd},
      {ShowOptions, &Bus::ShowOptions},
      {Revive, &Bus::Revive},
      {InteractionEnvPropStart, &Bus::PlayerInteractedEnvStart},
      {InteractionEnvPropEnd, &Bus::PlayerInteractedEnvEnd},
      {Ride, &Bus::DoRideInteraction},
      {VictoryStart, &Bus::VictoryStart},
      {VictoryComplete, &Bus::VictoryComplete},
      {TapToPlay, &Bus::TapToPlayEvent},
      {PowerupSelected, &Bus::PowerupSelected},
      {Crafting, &Bus::CraftingEvent},
      {CraftCutComplete, &Bus::CraftCutSceneEnd},
      {CraftCutStart, &Bus::CraftCutSceneStart},
      {MiniGameStart, &Bus::MiniGameStart},
      {MiniGameComplete, &Bus::MiniGameEnd},
  };
  const auto found = kEvents.find(state);
  return found == kEvents.end() ? nullptr : found->second;
}

}  // namespace

void LevelsManager::NotifySubscribers(GameStates state) {
  const Event<>* event = EventOf(state);
  const Ref<LevelsManager> hub = Existing();
  // Without a hub there is no attempt to judge, and the event is raised unchecked.
  if (!event || (hub && !hub->Admits(state))) return;
  event->Raise();

  // This waits until the subscribers of Revive have run, because Admits would hold the hit again
  // while DeathTrigger is still set. The exchange makes sure that one held hit is delivered once.
  if (state == GameStates::Revive && hub && std::exchange(hub->hitWhileLost_, false)) {
    NotifySubscribers(GameStates::TargetReached);
  }
}

/// Keeps track of how the attempt stands, so that it ends only once.
bool LevelsManager::Admits(GameStates state) {
  switch (state) {
    case GameStates::Fail:
      // Drops a second Fail, and also a Fail that comes after the win.
      if (outcome_ != Outcome::Open) return false;
      outcome_ = Outcome::Lost;
      return true;
    case GameStates::Revive:
      // Only a lost attempt reopens; a won one stays won.
      if (outcome_ == Outcome::Lost) outcome_ = Outcome::Open;
      return true;
    case GameStates::TargetReached:
      // The item was in the air when the child was caught. It cannot be thrown again, so the hit waits for a revive.
      hitWhileLost_ = outcome_ == Outcome::Lost || DeathTrigger;
      return !hitWhileLost_;
    default:
      return true;
  }
}

}  // namespace game
