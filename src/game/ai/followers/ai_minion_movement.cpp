/*
 * Moves a follower in one of two modes. While copying, it takes over the velocity and rotation
 * that the child's motor reports; once the gap grows too wide, the agent leads it back and a
 * routine watches for the moment to copy again. Cutscenes, reactions and victories pause either
 * mode and hide the animal.
 */
#include "game/ai/followers/ai_minion_movement.h"

#include "game/ai/followers/ai_minion_looks.h"
#include "game/ai/followers/ai_minion_manager.h"
#include "game/ai/followers/ai_minion_sfx.h"
#include "game/level/levels_manager.h"
#include "game/player/movement/k_third_person_motor.h"

namespace game {

const Registered<AI_MinionMovement> registered;

void AI_MinionMovement::Describe(Schema<AI_MinionMovement>& schema) {
  schema.Fields<&AI_MinionMovement::distance2Leader_>();
}

void AI_MinionMovement::OnCreate() {
  agent_ = GetComponent<NavAgent>();
  rb_ = GetComponent<Rigidbody>();
  animator_ = GetComponent<AI_MinionAnimator>();
  sounds_ = GetComponent<AI_MinionSFX>();
}

void AI_MinionMovement::OnEnable() {
  using Self = AI_MinionMovement;
  WhileEnabled(LevelsManager::ReactionStart, &Self::PauseMovement);
  WhileEnabled(LevelsManager::VictoryStart, &Self::PauseMovement);
  WhileEnabled(LevelsManager::CraftCutSceneStart, &Self::PauseMovement);
  WhileEnabled(LevelsManager::CraftCutSceneEnd, &Self::ResumeMovement);
  WhileEnabled(kThirdPersonMotor::OnPlayerMove, &Self::CopyPosition);
  WhileEnabled(kThirdPersonMotor::OnPlayerRotate, &Self::CopyRotation);
}

float AI_MinionMovement::MaxCopyDistance() const {
  // Two followers give 0.25 + 1 = 1.25, a real distance of about 1.12. It is to be compared with
  // SquaredGap, not with a plain distance.
  return (*AI_MinionManager::instance)->CircleRadiusSquare + distance2Leader_;
}

float AI_MinionMovement::SquaredGap() const {
  const Vec3 gap = leader_->Position() - Object().Position();
  return glm::dot(gap, gap);
}

void AI_MinionMovement::StartMovement(Ref<Transform> leader) {
  if (!enabaleMovement_) return;
  leader_ = leader;
  EnableCopy();
  sounds_->StartPlayingSound();
}

void AI_MinionMovement::StopMovement() {
  // Nothing here raises this again, so later starts, pauses and resumes all return early.
  enabaleMovement_ = false;
  GetComponent<CapsuleCollider>()->isTrigger = true;
  DisableCopy();
  DisableNavMesh();
  sounds_->StopPlayingSound();
}

// A victory follows a reaction, and a second pause would take the scale of a hidden animal for its own.
void AI_MinionMovement::PauseMovement() {
  // The exchange stands last, so an animal that has no leader yet is not marked as paused.
  if (!enabaleMovement_ || !leader_ || std::exchange(pausedMovement_, true)) return;
  // The enabled agent tells which of the two modes is running.
  agent_->IsEnabled() ? DisableNavMesh() : DisableCopy();
  tempLocalScale_ = Object().LocalScale();
  Object().SetLocalScale(0);
  sounds_->StopPlayingSound();
}

void AI_MinionMovement::ResumeMovement() {
  if (!enabaleMovement_ || !leader_ || !std::exchange(pausedMovement_, false)) return;
  Object().SetLocalScale(tempLocalScale_);
  // The mode is chosen afresh, since the child may have moved away in the meantime.
  SquaredGap() > MaxCopyDistance() ? EnableNavMesh() : EnableCopy();
  sounds_->StartPlayingSound();
}

void AI_MinionMovement::EnableCopy() {
  isCopying_ = true;
  // A kinematic body would not be carried along by the velocity that CopyPosition sets.
  rb_->isKinematic = false;
}

void AI_MinionMovement::DisableCopy() {
  isCopying_ = false;
  rb_->isKinematic = true;
}

void AI_MinionMovement::EnableNavMesh() {
  agent_->SetEnabled(true);
  // Ends an earlier watch first, so that two never run side by side.
  navMeshRoutine_.Stop();
  navMeshRoutine_ = StartRoutine(NavMeshRoutine());
  animator_->Jump();
}

void AI_MinionMovement::DisableNavMesh() {
  agent_->SetEnabled(false);
  navMeshRoutine_.Stop();
  animator_->Idle();
}

void AI_MinionMovement::SwitchToNavMesh() {
  DisableCopy();
  EnableNavMesh();
}

void AI_MinionMovement::SwitchToCopy() {
  DisableNavMesh();
  EnableCopy();
}

void AI_MinionMovement::CopyPosition(Vec3 velocity) {
  if (!isCopying_) return;
  rb_->SetVelocity(velocity);
  if (SquaredGap() > MaxCopyDistance()) SwitchToNavMesh();
  animator_->Move(glm::dot(velocity, velocity));
}

void AI_MinionMovement::CopyRotation(Quat rotation) {
  if (isCopying_) Object().SetRotation(rotation);
}

Routine AI_MinionMovement::NavMeshRoutine() {
  while (true) {
    co_await Seconds(0.07f);
    if (!agent_->IsEnabled()) continue;
    // Without a path to the leader the agent keeps its former destination.
    if (agent_->CalculatePath(leader_->Position())) agent_->SetDestination(leader_->Position());
    // The way back needs a smaller gap than the way out. With two followers copying ends above
    // 1.25 and resumes below 0.75, so an animal near the limit does not flip between the modes.
    if (SquaredGap() < MaxCopyDistance() - distance2Leader_ / 2) co_return SwitchToCopy();
  }
}

}  // namespace game
