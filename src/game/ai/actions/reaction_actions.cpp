// The actions by which an enemy catches, is knocked about and recovers. Only content names them.

#include "engine/device/device.h"
#include "engine/physics/ragdoll.h"
#include "game/ai/actions/actor.h"
#include "game/ai/fart_ai.h"
#include "game/ai/followers/ai_minion.h"
#include "game/ai/followers/ai_minion_manager.h"
#include "game/ai/patrol_points.h"
#include "game/ai/pursuit_ai.h"
#include "game/progression/quests/quests_manager.h"

namespace game {
namespace {

using Parameters = AIAnimatorParameters;

/// Picks up the child, or takes on the follower that was caught in its place.
class CatchAction : public ActorAction {
  void OnEnter(Actor actor) override {
    actor.Halt();
    actor.FaceCamera();
    if (const Ref<AI_Minion> follower = AI_MinionManager::CaughtFollower()) {
      follower->OnCaughtSequence(actor.Body());
    } else {
      actor.Enemy().CatchPlayer();
    }
    actor.Trigger(Parameters::AICatch);
    Device::Vibrate(Haptic::Heavy);
    actor.Say();
  }
};

/// Takes on the caught follower, if there is one.
class CatchMinionAction : public ActorAction {
  void OnEnter(Actor actor) override {
    const Ref<AI_Minion> follower = AI_MinionManager::CaughtFollower();
    if (!follower) return;
    follower->OnCaughtSequence(actor.Body());
    actor.Halt();
    actor.FaceCamera();
    Device::Vibrate(Haptic::Medium);
  }
};

/// Is beaten where the child stands, and dwindles away.
class BeatAction : public ActorAction {
  void OnEnter(Actor actor) override {
    actor.Halt();
    actor.FaceCamera();
    const Ref<SceneObject> body = actor.Body();
    body->SetPosition(ChildPosition());
    tween::Scale(body, 0, 1).Delay(5).OnComplete([body] { body->SetActive(false); });
  }
};

/// Has been too late.
class CryAction : public ActorAction {
  void OnEnter(Actor actor) override {
    actor.GiveUp();
    actor.Trigger(Parameters::AICry);
  }
};

/// Stands still and sees nothing, for as long as its state lasts.
class HelplessAction : public ActorAction {
 protected:
  void OnEnter(Actor actor) override {
    actor.StopLooking();
    actor.Halt();
  }

  void OnExit(Actor actor) override { actor.ResumeLooking(); }
};

/// Trips at a crawl gap.
class FallAction : public HelplessAction {
  void OnEnter(Actor actor) override {
    HelplessAction::OnEnter(actor);
    actor.CountFall();
    actor.Trigger(Parameters::AIFall);
    actor.Say();
  }
};

/// Slips on something thrown.
class SlipFallAction : public HelplessAction {
  void OnEnter(Actor actor) override {
    HelplessAction::OnEnter(actor);
    actor.CountFall();
    actor.Enemy().SlipFallGetUp();
    actor.Trigger(Parameters::AISlipFall);
    actor.Say(AIStates::Fall);
  }
};

/// Reels in a fart cloud.
class FartAction : public HelplessAction {
  void OnEnter(Actor actor) override {
    HelplessAction::OnEnter(actor);
    QuestsManager::QuestActionDone.Raise(QuestsType::UseFart);
    actor.Part<FartAI>().StartFartReaction();
    actor.Enemy().InitializeFartSpeeds(actor.Agent());
    actor.ShowSpeed(actor.Agent().speed);
  }

  void OnExecute(Actor actor) override { actor.ShowSpeed(0); }
};

/// Waits while the child gets a power-up.
class PausePowerUpAction : public HelplessAction {
 protected:
  void OnEnter(Actor actor) override {
    HelplessAction::OnEnter(actor);
    actor.ShowPause(true);
  }

  void OnExit(Actor actor) override {
    actor.ShowPause(false);
    HelplessAction::OnExit(actor);
  }
};

/// Goes back to a place of its own, and waits there while the child gets going again.
class ReviveAction : public PausePowerUpAction {
  void OnEnter(Actor actor) override {
    actor.Agent().SetEnabled(true);
    PausePowerUpAction::OnEnter(actor);
    const Ref<Transform> place = PlaceFor(actor.Machine());
    if (!place) return;
    actor.MoveTo(*place);
    actor.Agent().ResetPath();  // It led to where the child was caught, and now stands again.
  }

  static Ref<Transform> PlaceFor(FSM::BaseStateMachine& machine) {
    if (machine.fallbackState <= AIStates::Rotate) {
      if (const auto route = machine.GetComponent<PatrolPoints>()) return route->GetNext();
    } else if (machine.fallbackState == AIStates::Pusrsuit) {
      if (const auto pursuit = machine.GetComponent<PursuitAI>()) return pursuit->startPursuitPosition;
      if (const auto pursuit = machine.GetComponent<PursuitAISpawned>()) return pursuit->startPursuitPosition;
    }
    return nullptr;
  }
};

/// Is sent flying as a ragdoll, the harder the nearer the child was.
class SmashedAction : public ActorAction {
 public:
  static void Describe(Schema<SmashedAction>& schema) {
    schema.Fields<&SmashedAction::explosionForce, &SmashedAction::explosionRadius, &SmashedAction::lift>();
  }

  float explosionForce = 50;
  float explosionRadius = 1.5f;
  float lift = 0;  ///< Upwards, for each unit away.

 private:
  void OnEnter(Actor actor) override {
    try {
      actor.Enemy().SmashWaitToGetUp();
      SetOnFeet(actor, false);
      actor.StopLooking();
      Throw(actor);
      actor.Trigger(Parameters::AISmashed);
      actor.Say(AIStates::Smashed);
    } catch (const EmptyRefError& error) {
      Log::Warning("OT >> Caught Exception : {}", error.what());
      actor.Body().SetActive(false);
    }
  }

  void OnExit(Actor actor) override {
    SetOnFeet(actor, true);
    actor.ResumeLooking();
  }

  static void SetOnFeet(Actor actor, bool stands) {
    actor.Part<Collider>().SetEnabled(stands);
    actor.Agent().SetEnabled(stands);
    actor.Part<Rigidbody>().isKinematic = true;
    actor.Part<Rigidbody>().useGravity = false;
  }

  void Throw(Actor actor) const {
    using enum Ragdoll::BodyPart;
    const Vec3 away = actor.Body().Position() - ChildPosition();
    const float falloff = 1 - Clamp01(glm::length(away) / explosionRadius);
    // Both stand on the floor, so without a lift it would only slide.
    const Vec3 push = (Normalized(away) + kUp * lift) * explosionForce * std::max(falloff, 0.25f);
    actor.Part<Ragdoll>().StartRagdoll({Spine, LeftShoulder}, push * Vec3(1, 0.5f, 1), push * Vec3(0.5f, 0.1f, 0.5f));
  }
};

const Registered<CatchAction, CatchMinionAction, BeatAction, CryAction, FallAction, SlipFallAction, FartAction,
                 PausePowerUpAction, ReviveAction, SmashedAction>
    registered;

}  // namespace
}  // namespace game
