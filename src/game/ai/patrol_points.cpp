/*
 * Keeps an enemy's waypoints and its place among them, and tells the caller when a stop is over.
 * HasReached is polled and uses up waitLeft_ only after arrival, while GetNext and
 * GetNextPointOnExit move along the list. ReturnToStart works apart from that polling: it sends
 * the agent to the current point and starts a routine that waits for arrival, turns the enemy and
 * sets AgentAtStartPos.
 */
#include "game/ai/patrol_points.h"

#include "game/ai/enemy_ai.h"

namespace game {
namespace {

const Registered<PatrolPoints> registered;

// A path ends on arrival, so one that is left is still being walked.
bool HasArrived(const NavAgent& agent) {
  return agent.IsActiveAndEnabled() && agent.RemainingDistance() <= agent.stoppingDistance &&
         (!agent.HasPath() || agent.Velocity() == Vec3(0));
}

}  // namespace

void PatrolPoints::Describe(Schema<PatrolPoints>& schema) {
  using Self = PatrolPoints;
  schema.Fields<&Self::playerMask, &Self::headRadius, &Self::maxLookAngle, &Self::patrolPoints_, &Self::waitTime>();
}

void PatrolPoints::OnStart() {
  waitLeft_ = waitTime;
  if (!patrolPoints_.empty()) return;
  // The post goes under the enemy's parent and not under the enemy, or it would move along with
  // it.
  SceneObject& post = Object().Parent()->AddChild("Post");
  post.SetPose(Object().Position(), Object().Rotation());
  patrolPoints_.push_back(post);
}

void PatrolPoints::AssignWaypoints(std::vector<Ref<Transform>> points) {
  patrolPoints_ = std::move(points);
  // The new list may be shorter than the old one, so the old index could lie beyond its end.
  currentPoint_ = 0;
}

Transform& PatrolPoints::GetNext() {
  Transform& point = CurrentPoint();
  GetNextPointOnExit();
  return point;
}

void PatrolPoints::GetNextPointOnExit() {
  // With three points the index runs 0, 1, 2 and back to 0; with one it stays at 0.
  if (++currentPoint_ >= patrolPoints_.size()) currentPoint_ = 0;
}

bool PatrolPoints::HasReached(NavAgent& agent) {
  if (!HasArrived(agent)) return false;
  const EnemyAI& enemy = *GetComponent<EnemyAI>();
  // With a waitTime of 0.5 and steps of 0.02, about 25 calls after arrival return false. The next
  // one returns true and refills the wait for the following point.
  if (waitLeft_ > 0) {
    enemy.StopPatrol(agent);
    waitLeft_ -= Clock::Delta();
    return false;
  }
  enemy.StartPatrol(agent);
  waitLeft_ = waitTime;
  return true;
}

void PatrolPoints::ReturnToStart(NavAgent& agent) {
  if (!agent.IsActiveAndEnabled()) return;
  GetComponent<EnemyAI>()->StartPatrol(agent);
  agent.SetDestination(CurrentPoint().Position());
  // An earlier walk back has to end first, or two routines would turn the same enemy.
  CancelReturn();
  returning_ = StartRoutine(WalkBack(agent));
}

Routine PatrolPoints::WalkBack(Ref<NavAgent> agent) {
  while (!HasArrived(*agent)) {
    co_await NextFrame();
    // An agent switched off on the way ends the routine without setting AgentAtStartPos.
    if (!agent->IsActiveAndEnabled()) co_return;
  }
  // Not in one jump, which would throw the cone over the child without warning.
  const Quat facing = CurrentPoint().Rotation();
  // At an angularSpeed of 120, a frame of 0.02 seconds turns it by at most 2.4. Once it is within
  // 1 of the goal, the rest is set exactly after the loop.
  while (Angle(Object().Rotation(), facing) > 1) {
    Object().SetRotation(RotateTowards(Object().Rotation(), facing, agent->angularSpeed * Clock::Delta()));
    co_await NextFrame();
  }
  Object().SetRotation(facing);
  GetComponent<EnemyAI>()->StopPatrol(*agent);
  AgentAtStartPos = true;
}

}  // namespace game
