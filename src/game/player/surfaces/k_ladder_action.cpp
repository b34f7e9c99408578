/*
 * Puts a grounded child on a ladder and moves it directly until it gets off. Approach claims the
 * ladder, switches off input, gravity and collision, and starts Climb, which enters, follows the
 * stick frame by frame and leaves; Shift plays each of these transitions. While ladder_ is set the
 * child counts as climbing: further approaches are refused, and LetGo has something to restore.
 */
#include "game/player/surfaces/k_ladder_action.h"

#include "game/player/movement/k_animator_parameters.h"
#include "game/player/movement/k_third_person_controller.h"
#include "game/player/movement/k_third_person_input.h"

namespace game {
namespace {

constexpr int kOnLadder = 1;  // An action state.
constexpr float kFullTilt = 0.9f;

const Registered<kLadderAction, kTriggerLadderAction> registered;

}  // namespace

void kTriggerLadderAction::Describe(Schema<kTriggerLadderAction>& schema) {
  using Self = kTriggerLadderAction;
  schema.RequiredFields<&Self::lowestRung, &Self::highestRung, &Self::ground, &Self::landing>();
  schema.Fields<&Self::isTop>();
}

void kLadderAction::Describe(Schema<kLadderAction>& schema) {
  schema.Fields<&kLadderAction::actionTag, &kLadderAction::climbSpeed, &kLadderAction::slideSpeed>();
}

// Listens to stay, not enter, so a child already in the trigger can still take the ladder once it
// lands or turns towards it.
void kLadderAction::OnEnable() { WhileEnabled(OnActionStay, &kLadderAction::Approach); }

Animator& kLadderAction::Rig() const { return *Object().GetComponentInChildren<Animator>(Include::Hidden); }

void kLadderAction::Approach(Ref<Collider> trigger) {
  if (ladder_ || trigger->Object().tag != actionTag || !Controller().isGrounded) return;
  const auto end = trigger->GetComponent<kTriggerLadderAction>();
  // The rungs' forward is the way in from below; at the top the child comes from the other side,
  // so it is reversed.
  const Vec3 wayIn = end->lowestRung->Forward() * (end->isTop ? -1.f : 1.f);
  // For a moveDirection of length 1, this asks for a heading within 60 degrees of the way in, so
  // walking past does not catch the child.
  if (glm::dot(Controller().moveDirection, wayIn) < 0.5f) return;
  ladder_ = end;
  Input().SetEnabled(false);
  Controller().DisableGravityAndCollision();
  Controller().SetActionState(kOnLadder);
  StartRoutine(Climb());
}

Routine kLadderAction::Climb() {
  const Ref<Transform> low = ladder_->lowestRung, high = ladder_->highestRung;
  const Ref<Transform> first = ladder_->isTop ? high : low;
  co_await Shift(ladder_->isTop ? "EnterLadderTop" : "EnterLadderBottom", first);
  while (true) {
    // Read straight from the stick, because Approach has disabled the input component.
    const Vec2 stick = Input().stick->Direction();
    const bool slides = stick.y < -kFullTilt;
    const std::string state = slides ? "LadderSlideDown" : "ClimbLadder";
    if (!Rig().State().IsName(state)) Rig().CrossFade(state, 0.1f);
    Rig().SetFloat(kAnimatorParameters::InputMagnitude, std::abs(stick.y));

    const Vec3 end = (stick.y > 0 ? high : low)->Position();
    // At the default speeds, a stick at -0.5 climbs down at 0.5 * 1.2 = 0.6 a second, and one at
    // -0.95 slides at 0.95 * 3 = 2.85.
    const float step = std::abs(stick.y) * (slides ? slideSpeed : climbSpeed) * Clock::Delta();
    Object().SetPosition(MoveTowards(Object().Position(), end, step));
    if (std::abs(stick.x) > kFullTilt) {
      co_await Shift("QuickExitLadder", ladder_->ground);
      break;
    }
    // The stick must be pushed: at rest, end is the lowest rung, and a child that has just entered
    // from below would step off at once.
    if (stick.y != 0 && glm::distance(Object().Position(), end) < 0.01f) {
      const Ref<Transform> off = stick.y > 0 ? ladder_->landing : ladder_->ground;
      co_await Shift(stick.y > 0 ? "ExitLadderTop" : "ExitLadderBottom", off);
      break;
    }
    co_await NextFrame();
  }
  LetGo();
}

/// Plays a state once, and brings the child to a place meanwhile.
Routine kLadderAction::Shift(const char* state, Ref<Transform> to) {
  Rig().CrossFade(state, 0.1f);
  // Waits a frame before the first test, since the loop ends as soon as the animator is outside
  // the states tagged Ladder.
  do {
    Controller().MatchTarget(to->Position(), to->Rotation(), 0, 1);
    co_await NextFrame();
    Controller().AnimatorLayerControl();
  } while (Controller().IsAnimatorTag("Ladder") && Rig().State().normalizedTime < 1);
  // Sets the exact pose, whatever the matching left over, so that climbing starts on the rung.
  Object().SetPose(to->Position(), to->Rotation());
}

void kLadderAction::LetGo() {
  // Clearing ladder_ here makes a second call do nothing, so disabling the component off a ladder
  // leaves the action state and input alone.
  if (!std::exchange(ladder_, nullptr)) return;
  Controller().SetActionState(0);
  Controller().EnableGravityAndCollision();
  Input().SetEnabled(true);
}

}  // namespace game
