// The actions of characters who are busy until the child disturbs them. Only content names them.

#include "game/ai/actions/actor.h"
#include "game/ai/pursuit_ai.h"
#include "game/level/levels_manager.h"

namespace game {
namespace {

constexpr char kTaskState[] = "Base Layer.Task";
constexpr char kReactState[] = "Base Layer.Reaction";
constexpr char kFurtherState[] = "Base Layer.Further";
constexpr float kFade = 0.15f;

bool HasPlayed(Actor actor, std::string_view state) {
  const AnimatorStateInfo playing = actor.Part<Animator>().State();
  return playing.IsName(state) && playing.normalizedTime >= 1;
}

/// A pursuer's pastime.
class CasualAction : public ActorAction {
  void OnEnter(Actor actor) override {
    const PursuitAI& pursuit = actor.Part<PursuitAI>();
    actor.MoveTo(*pursuit.startAnimationPosition);
    actor.PlayAs("Casual", pursuit.startAnimation, "Base Layer.Casual", 0);
  }
};

/// A pursuer finds the item gone.
class SnatchedAction : public ActorAction {
  void OnEnter(Actor actor) override {
    actor.MoveTo(*actor.Part<PursuitAI>().startPursuitPosition);
    actor.Enemy().StartPursuitReaction(actor.Part<Animator>());
    actor.Say();
  }

  void OnExit(Actor actor) override { actor.CountChase(); }
};

/// A victim's pastime. Leaving it starts the reaction's clip.
class TaskAction : public ActorAction {
  void OnEnter(Actor actor) override {
    actor.MoveTo(*actor.Part<TargetAI>().startPosition);
    PlayAnother(actor);
  }

  void OnExecute(Actor actor) override {
    if (HasPlayed(actor, kTaskState)) PlayAnother(actor);
  }

  void OnExit(Actor actor) override {
    actor.PlayAs("Reaction", actor.Part<TargetAI>().endReactionAnim, kReactState, kFade);
  }

  static void PlayAnother(Actor actor) {
    actor.PlayAs("Task", Random::Game().Pick(actor.Part<TargetAI>().taskAnimations), kTaskState, 0);
  }
};

/// Sees a victim's reaction through, tells the level, and plays the further clips once each.
class ReactionAction : public ActorAction {
  void OnEnter(Actor actor) override { actor.MoveTo(*actor.Part<TargetAI>().reactPosition); }

  void OnExecute(Actor actor) override {
    if (!HasPlayed(actor, hasReacted_ ? kFurtherState : kReactState)) return;
    const TargetAI& target = actor.Part<TargetAI>();
    if (!std::exchange(hasReacted_, true) && target.isTarget && target.mainCharacter)
      LevelsManager::NotifySubscribers(GameStates::ReactionComplete);
    if (furtherPlayed_ < target.furtherAnimations.size())
      actor.PlayAs("Further", target.furtherAnimations[furtherPlayed_++], kFurtherState, kFade);
  }

  bool hasReacted_ = false;
  std::size_t furtherPlayed_ = 0;
};

const Registered<CasualAction, SnatchedAction, TaskAction, ReactionAction> registered;

}  // namespace
}  // namespace game
