/*
 * Turns level events, contacts and timers into flags, which the decisions poll to move the state
 * graph on. The actions of the states then call back into the methods here, and these steer the
 * agent, the animator and the ragdoll. Delays run as routines through After and end when the
 * object is hidden, so OnDisable has to settle what a dizzy spell leaves open. OnStart scales the
 * speeds and keeps a copy, from which RestoreSpeeds undoes the slowness of a spell.
 */
#include "game/ai/enemy_ai.h"

#include <algorithm>

#include "engine/animation/head_look.h"
#include "engine/device/device.h"
#include "engine/physics/ragdoll.h"
#include "game/ai/fart_ai.h"
#include "game/ai/field_of_view.h"
#include "game/ai/followers/ai_minion.h"
#include "game/ai/followers/ai_minion_manager.h"
#include "game/ai/fsm/base_state_machine.h"
#include "game/core/campaign/game_dificulty.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"
#include "game/player/powerups/kinds/banana_collision.h"

namespace game {
namespace {

constexpr float kFartWalkSpeed = 1;
constexpr float kFartAccelaration = 0.5f;
constexpr float kGetUpTime = 5;     // Seconds on the floor after a smash,
constexpr float kSlipDownTime = 5;  // and after a slip.
constexpr float kSmashRecoveryTime = 5;
constexpr float kGrabTime = 0.1f;
constexpr float kHeadStart = 4;  // Metres that a child with a new power-up is given.

const Registered<EnemyAI> registered;

// Both parameters are taken by value, so that they live in the coroutine's frame: a reference
// could dangle once the routine is suspended.
Routine CallAfter(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

// One enemy holding the child bars all the others from grabbing it. There may be no level yet, and
// entries of its list may be null.
bool IsChildHeld(const LevelsManager& hub) {
  return hub.curLevel &&
         std::ranges::any_of(hub.curLevel->AI, [](Ref<EnemyAI> enemy) { return enemy && enemy->PlayerCaught; });
}

}  // namespace

void EnemyAI::Describe(Schema<EnemyAI>& schema) {
  using Self = EnemyAI;
  // Required because CatchPlayer and ReviveEnemy use it without a check.
  schema.RequiredFields<&Self::insidePlayer>();
  schema.Fields<&Self::characterType, &Self::walkSpeed, &Self::walkAccelaration, &Self::runSpeed,
                &Self::runAccelaration, &Self::rotationSpeed, &Self::fartIdleTimer, &Self::fartTimer, &Self::waitTime,
                &Self::reviveTime, &Self::fallLayer, &Self::slipFallLayer, &Self::playerLayer, &Self::fartLayer>();
  schema.Operations<&Self::FallComplete, &Self::SlipComplete, &Self::ReviveAfterSmash>();
}

void EnemyAI::OnEnable() {
  WhileEnabled(LevelsManager::PlayerCollectEvent, &EnemyAI::ItemSnatched);
  WhileEnabled(LevelsManager::CollectingPowerUp, &EnemyAI::PowerUpCollecting);
  WhileEnabled(LevelsManager::PowerUpActivated, &EnemyAI::ActivatedPowerup);
}

void EnemyAI::OnStart() {
  const GameDificulty& difficulty = GameDificulty::Instance();
  initialSpeeds_ = {.walk = difficulty.DifficultyValue(walkSpeed, 3),
                    .walkAcceleration = difficulty.DifficultyValue(walkAccelaration, 3),
                    .run = difficulty.DifficultyValue(runSpeed, 8),
                    .runAcceleration = difficulty.DifficultyValue(runAccelaration, 8)};
  // The public fields take the scaled values too, since StartPatrol and StartChasing read those
  // and not the saved copy.
  SetSpeeds(initialSpeeds_);
  rotationSpeed = difficulty.DifficultyValue(rotationSpeed, 75);
}

// Hiding it ends its routines, so what they would have undone is undone here.
void EnemyAI::OnDisable() {
  farted_ = false;
  // An enemy that is not dizzy skips this, as EndDizzySpell relies on a FartAI being there.
  if (isDizzy_) EndDizzySpell();
}

void EnemyAI::OnFrame(float) {
  if (!doUpdate_) return;
  const Vec3 child = LevelsManager::Instance().GetPlayerTransform()->Position();
  // At 3.9 metres the flags stay as they are; at 4 both fall, and the distance is not measured
  // again until another power-up is activated.
  if (glm::distance(child, Object().Position()) >= kHeadStart) doUpdate_ = PlayerPowerUp = false;
}

void EnemyAI::ActivatedPowerup() { PowerUpActivatedPause = doUpdate_ = true; }

void EnemyAI::StopAI() {
  stopAI_ = true;
  doRevive_ = false;
}

void EnemyAI::CryAI() {
  cryAI_ = true;
  doRevive_ = false;
}

void EnemyAI::ReviveEnemy() {
  insidePlayer->SetActive(false);
  stopAI_ = cryAI_ = PlayerCaught = false;
  doRevive_ = true;
  // Without the stop, an earlier timer would cut a second revival short. With 5 seconds, revivals
  // at 0 and 3 keep the flag up until 8, not 5.
  revivePause_.Stop();
  revivePause_ = After(reviveTime, [this] { doRevive_ = false; });
}

void EnemyAI::StartPatrol(NavAgent& agent) const {
  agent.isStopped = false;
  agent.acceleration = walkAccelaration;
  agent.speed = walkSpeed;
}

void EnemyAI::StopPatrol(NavAgent& agent) const {
  agent.isStopped = true;
  agent.speed = 0;
  agent.SetVelocity(Vec3(0));
}

void EnemyAI::StartChasing(NavAgent& agent) {
  // CanGrab and the fall trigger both depend on this flag, so an enemy that merely walks neither
  // grabs the child nor falls.
  isChasing_ = true;
  agent.isStopped = false;
  agent.acceleration = runAccelaration;
  agent.speed = runSpeed;
}

void EnemyAI::ChasePause() {
  continuePatrol_ = false;
  chasePause_.Stop();
  chasePause_ = After(waitTime, [this] { continuePatrol_ = true; });
}

void EnemyAI::StartPursuitReaction(Animator& animator) {
  // PusrsueDecision stays false while the enemy fumes, and turns true together with the trigger
  // for the run.
  startPursuit_ = false;
  animator.SetTrigger(AIAnimatorParameters::AIAngry);
  After(waitTime, [this, animator = Ref(animator)] {
    startPursuit_ = true;
    animator->SetTrigger(AIAnimatorParameters::AIRun);
  });
}

void EnemyAI::StopEnemyAI() {
  GetComponent<Rigidbody>()->isKinematic = true;
  GetComponent<CapsuleCollider>()->SetEnabled(false);
  // Sight and head are optional, while the body and the capsule must exist.
  if (const auto sight = GetComponent<FieldOfView>()) sight->StopFOV();
  if (const auto head = GetComponent<HeadLook>()) head->SetEnabled(false);
}

// Contacts.

void EnemyAI::OnTriggerEnter(Collider& other) {
  const std::string& layer = other.Object().layer.Name();
  // enterFallTrigger_ is not cleared again, so an enemy falls once at most, even after
  // FallComplete has reset isFalling_.
  if (layer == fallLayer && isChasing_ && !enterFallTrigger_) enterFallTrigger_ = isFalling_ = true;
  if (layer == fartLayer) farted_ = true;
}

void EnemyAI::OnCollisionEnter(const Collision& collision) {
  const SceneObject& touched = *collision.object;
  if (const auto follower = touched.GetComponent<AI_Minion>()) {
    if (!follower->IsFollowing() || !follower->CanBeCaught()) return;
    hasCaughtMinion = true;
    TakeFollower(*follower);
  } else if (CanGrab(touched)) {
    const Ref<AI_Minion> substitute = AI_MinionManager::FollowerToTake(touched.Position());
    // A follower that can be taken goes in the child's place; the child itself is grabbed only
    // when there is none.
    if (!substitute) return GrabChild();
    hasCaughtMinion = true;
    TakeFollower(*substitute);
  } else if (touched.layer.Name() == slipFallLayer) {
    slip_ = true;
    const auto peel = touched.GetComponent<BananaCollision>();
    if (peel && peel->isGrounded) peel->DisableInteraction();
  }
}

void EnemyAI::OnCollisionStay(const Collision& collision) {
  // Covers a contact that began before a grab was allowed, for instance when the chase starts
  // while the two already touch. An enemy that has taken a follower must not take the child too.
  if (!hasCaughtMinion && CanGrab(*collision.object)) GrabChild();
}

bool EnemyAI::CanGrab(const SceneObject& touched) const {
  if (!isChasing_ || PlayerCaught || cryAI_ || touched.layer.Name() != playerLayer) return false;
  const LevelsManager& hub = LevelsManager::Instance();
  return !IsChildUnstoppable() && !hub.HasAttemptEnded() && !IsChildHeld(hub);
}

void EnemyAI::GrabChild() {
  // This only raises the flag for the decisions; the level learns of the failure in CatchPlayer.
  PlayerCaught = true;
  Device::Vibrate(Haptic::Heavy);
}

void EnemyAI::CatchPlayer() {
  if (LevelsManager::Instance().HasAttemptEnded()) return;
  LevelsManager::NotifySubscribers(GameStates::Fail);
  After(kGrabTime, [this] { insidePlayer->SetActive(true); });
}

void EnemyAI::TakeFollower(AI_Minion& follower) {
  follower.OnCaught();
  StopEnemyAI();
  Device::Vibrate(Haptic::Medium);
}

bool IsChildUnstoppable() {
  const LevelsManager& hub = LevelsManager::Instance();
  return hub.CheckActivePowerUp(PowerUps::Hulk, false) || hub.CheckActivePowerUp(PowerUps::Roll, false);
}

// The dizzy spell.

void EnemyAI::InitializeFartSpeeds(NavAgent& agent) {
  isDizzy_ = true;
  // Running is slowed to the walking values, so a state change during the spell cannot bring the
  // old speed back.
  SetSpeeds({kFartWalkSpeed, kFartAccelaration, kFartWalkSpeed, kFartAccelaration});
  // SetSpeeds changes only the fields, so the agent, already under way, has to be told separately.
  agent.acceleration = kFartAccelaration;
  agent.speed = kFartWalkSpeed;
  // A second cloud starts the whole spell again, and the old routine must not end it early.
  dizzySpell_.Stop();
  dizzySpell_ = StartRoutine(DizzySpell());
}

Routine EnemyAI::DizzySpell() {
  co_await Seconds(fartIdleTimer);
  // FartDecision turns false here, but the slow speeds last on: with the defaults, 4 seconds of
  // standing and 8 of tottering, 12 in all.
  farted_ = false;
  co_await Seconds(fartTimer);
  EndDizzySpell();
}

void EnemyAI::EndDizzySpell() {
  isDizzy_ = false;
  GetComponent<FartAI>()->EndFartReaction();
  RestoreSpeeds(*GetComponent<NavAgent>());
  EndFartAnimTrigger();
}

void EnemyAI::RestoreSpeeds(NavAgent& agent) {
  SetSpeeds(initialSpeeds_);
  // The agent must get the speed that suits its present state: the run for Pusrsuit and Chase, the
  // walk for all others.
  const bool runs = IsRunningAfterChild(CurrentState());
  agent.acceleration = runs ? runAccelaration : walkAccelaration;
  agent.speed = runs ? runSpeed : walkSpeed;
}

void EnemyAI::EndFartAnimTrigger() {
  // The comparison relies on the order of AIStates: only Patrol and Rotate pass.
  if (CurrentState() <= AIStates::Rotate) GetComponent<Animator>()->SetTrigger("endFart");
}

void EnemyAI::SetSpeeds(const Speeds& speeds) {
  walkSpeed = speeds.walk;
  walkAccelaration = speeds.walkAcceleration;
  runSpeed = speeds.run;
  runAccelaration = speeds.runAcceleration;
}

// Getting up.

void EnemyAI::SlipFallGetUp() {
  After(kSlipDownTime, [this] {
    // SlipComplete may have cleared the flag during the wait, and then there is nothing left to
    // get up from.
    if (slip_) GetComponent<Animator>()->Play(AIAnimatorParameters::AIGetUp);
  });
}

void EnemyAI::SmashWaitToGetUp() {
  After(kGetUpTime, [this] { GetUpAfterSmash(); });
}

void EnemyAI::GetUpAfterSmash() {
  if (!smashed_) return;
  Ragdoll& ragdoll = *GetComponent<Ragdoll>();
  // Both callbacks are set before the blend begins, so that it cannot start or finish without
  // them.
  ragdoll.onStartTransition = [this] { GetComponent<Animator>()->Play(AIAnimatorParameters::AIGetUp); };
  ragdoll.onLastEvent = [this] { ReplaceAfterSmash(); };
  ragdoll.BlendToAnimation();
}

void EnemyAI::ReplaceAfterSmash() {
  if (!smashed_) return;
  Vec3 spot = GetComponent<Ragdoll>()->Bone(Ragdoll::BodyPart::Spine)->Position();
  // The ragdoll may have slid away from its object, so the spine gives the place and the object
  // the height: with the object at (2, 0, 3) and the spine at (4, 0.3, 5), the spot is (4, 0, 5).
  spot.y = Object().Position().y;
  Object().SetActive(false);
  // The fallback state tells the level which kind of enemy to put back.
  const AIStates kind = GetComponent<FSM::BaseStateMachine>()->fallbackState;
  LevelsManager::Instance().curLevel->ResetEnemy(kind, *this, spot, Object().Rotation());
  smashed_ = false;
}

void EnemyAI::ReviveAfterSmash() {
  After(kSmashRecoveryTime, [this] {
    GetComponent<Collider>()->SetEnabled(true);
    if (const auto sight = GetComponent<FieldOfView>()) sight->StartFOV();
  });
}

// Needs a state machine that has already entered a state, as neither pointer is checked.
AIStates EnemyAI::CurrentState() const { return GetComponent<FSM::BaseStateMachine>()->CurrentState()->state; }

// Callers that may have to restart a delay keep the handle; the others let it run out.
RoutineHandle EnemyAI::After(float seconds, std::function<void()> call) {
  return StartRoutine(CallAfter(seconds, std::move(call)));
}

}  // namespace game
