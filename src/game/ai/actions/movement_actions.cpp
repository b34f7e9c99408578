// The actions that move, turn and halt enemies and pets. Only content names them.

#include "engine/animation/head_look.h"
#include "engine/physics/physics.h"
#include "game/ai/actions/actor.h"
#include "game/ai/followers/ai_minion.h"
#include "game/ai/followers/ai_minion_manager.h"
#include "game/ai/patrol_points.h"
#include "game/ai/pets/pet_controller.h"
#include "game/core/campaign/game_dificulty.h"
#include "game/level/levels_manager.h"

namespace game {
namespace {

using Parameters = AIAnimatorParameters;

/// What a patrol and a lookout share: the head follows a child who comes near.
class WatchfulAction : public ActorAction {
 protected:
  static Vec3 ChestOf(Actor actor) { return actor.Body().Position() + kUp; }

  static void Glance(Actor actor, Vec3 sphereCentre) {
    const auto head = actor.Machine().GetComponent<HeadLook>();
    if (!head) return;
    head->target = nullptr;
    const PatrolPoints& route = actor.Part<PatrolPoints>();
    if (Physics::OverlapSphere(sphereCentre, route.headRadius, route.playerMask).empty()) return;
    const Ref<Transform> childHead = LevelsManager::Instance().playerHead;
    if (Angle(childHead->Position() - actor.Body().Position(), actor.Body().Forward()) < route.maxLookAngle / 2)
      head->target = childHead;
  }

  void OnExit(Actor actor) override {
    actor.Halt();
    actor.ShowSpeed(0);
    if (const auto head = actor.Machine().GetComponent<HeadLook>()) head->target = nullptr;
  }
};

/// Walks from point to point, after finishing whatever way it was on.
class PatrolAction : public WatchfulAction {
  void OnEnter(Actor actor) override {
    actor.Enemy().StartPatrol(actor.Agent());
    sphereCentre_ = ChestOf(actor);
  }

  void OnExecute(Actor actor) override {
    PatrolPoints& route = actor.Part<PatrolPoints>();
    actor.ShowSpeed(actor.Agent().speed);
    if (route.HasReached(actor.Agent())) actor.Agent().SetDestination(route.GetNext().Position());
    Glance(actor, sphereCentre_);
  }

  Vec3 sphereCentre_{0};
};

/// Goes to its post and turns on the spot.
class RotateAction : public WatchfulAction {
  void OnEnter(Actor actor) override {
    if (actor.Machine().PreviousState() != AIStates::Revive) actor.Part<PatrolPoints>().ReturnToStart(actor.Agent());
    actor.ShowSpeed(actor.Agent().speed);
  }

  void OnExecute(Actor actor) override {
    if (actor.Part<PatrolPoints>().AgentAtStartPos) {
      actor.ShowSpeed(0);
      actor.Body().Rotate({0, actor.Enemy().rotationSpeed * Clock::Delta(), 0});
    }
    Glance(actor, ChestOf(actor));
  }

  void OnExit(Actor actor) override {
    WatchfulAction::OnExit(actor);
    PatrolPoints& route = actor.Part<PatrolPoints>();
    route.CancelReturn();
    route.AgentAtStartPos = false;
    route.GetNextPointOnExit();
  }
};

/// Heads for something that moves: a new path now and then, and a turn of the body at every step.
class SteeringAction : public ActorAction {
 public:
  static void Describe(Schema<SteeringAction>& schema) {
    schema.Fields<&SteeringAction::waitTimeUpdate, &SteeringAction::anglePerSecond>();
  }

  float waitTimeUpdate = 0.3f;
  float anglePerSecond = 20;

 protected:
  /// On the harder difficulties it turns faster each time.
  void StartRunning(Actor actor) {
    actor.Enemy().StartChasing(actor.Agent());
    actor.Trigger(Parameters::AIRun);
    anglePerSecond = GameDificulty::Instance().DifficultyValue(anglePerSecond, 75);
    actor.Say();
  }

 private:
  virtual Vec3 Target() const { return ChildPosition(); }

  /// False if it could not set out, to be tried again at the next step.
  virtual bool HeadFor(Actor actor, Vec3 target) {
    actor.ShowSpeed(glm::length(actor.Agent().Velocity()));
    actor.Agent().SetDestination(target);
    return true;
  }

  void OnExecute(Actor actor) final {
    if (!actor.Agent().IsActiveAndEnabled()) return;
    const Vec3 target = Target();
    if (timeSpent_ >= waitTimeUpdate && HeadFor(actor, target)) timeSpent_ = 0;
    SceneObject& body = actor.Body();
    if (const Vec3 way = Normalized(Flat(target - body.Position())); way != Vec3(0))
      body.SetRotation(RotateTowards(body.Rotation(), LookRotation(way), anglePerSecond * Clock::Delta()));
    timeSpent_ += Clock::Delta();
  }

  float timeSpent_ = 0;
};

/// Runs at a child that it has seen. It turns only so fast, which is how the child gets out of its sight.
class ChaseAction : public SteeringAction {
  Vec3 Target() const override {
    const Ref<AI_Minion> follower = AI_MinionManager::CaughtFollower();
    return follower ? follower->Object().Position() : ChildPosition();
  }

  void OnEnter(Actor actor) override {
    actor.CountChase();
    actor.Agent().updateRotation = false;
    StartRunning(actor);
    LevelsManager::NotifySubscribers(GameStates::PlayerDetected);
  }

  void OnExit(Actor actor) override {
    actor.Enemy().StopChasing();
    actor.Halt();
    actor.Agent().updateRotation = true;
  }
};

/// Runs after the child, in sight or not.
class PusrsueAction : public SteeringAction {
  void OnEnter(Actor actor) override {
    actor.Enemy().HasPursuitStarted = true;
    actor.Part<CapsuleCollider>().SetEnabled(true);
    actor.Agent().SetEnabled(true);
    StartRunning(actor);
  }

  void OnExit(Actor actor) override { actor.Enemy().StopChasing(); }
};

/// Looks round for a while.
class StayAction : public ActorAction {
  void OnEnter(Actor actor) override {
    actor.Enemy().ChasePause();
    actor.ShowPause(true);
  }

  void OnExit(Actor actor) override {
    actor.Enemy().StartPatrol(actor.Agent());
    actor.ShowPause(false);
  }
};

/// Stands and fumes.
class StopAction : public ActorAction {
  void OnEnter(Actor actor) override {
    actor.GiveUp();
    actor.Trigger(Parameters::AIAngry);
  }
};

enum class PetPose { Waiting = 0, Moving = 2, SettingOut = 3, Dawdling = 4 };

void Show(Actor pet, PetPose pose) { pet.Part<Animator>().SetInt("animation", static_cast<int>(pose)); }

/// A pet keeps close behind the child.
class PetFollowAction : public SteeringAction {
  Vec3 Target() const override { return LevelsManager::Instance().petFollow->Position(); }

  bool HeadFor(Actor pet, Vec3 target) override {
    if (!pet.Agent().SetDestination(target)) return false;
    Show(pet, glm::length(pet.Agent().Velocity()) < 0.5f ? PetPose::Dawdling : PetPose::Moving);
    return true;
  }

  void OnEnter(Actor pet) override {
    pet.Part<Collider>().SetEnabled(false);
    pet.Agent().speed = pet.Part<PetController>().followSpeed;
    pet.Agent().SetEnabled(true);
    Show(pet, PetPose::SettingOut);
  }
};

/// A pet stays where it is.
class PetWaitAction : public ActorAction {
  void OnEnter(Actor pet) override {
    pet.Agent().speed = 0;
    pet.Agent().SetEnabled(false);
    Show(pet, PetPose::Waiting);
  }

  void OnExit(Actor pet) override { pet.Agent().SetEnabled(true); }
};

const Registered<PatrolAction, RotateAction, ChaseAction, PusrsueAction, StayAction, StopAction, PetFollowAction,
                 PetWaitAction>
    registered;

}  // namespace
}  // namespace game
