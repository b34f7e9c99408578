#include "drive/bot/forecast.h"

#include <deque>

#include "engine/navigation/nav_agent.h"
#include "game/ai/enemy_ai.h"
#include "game/ai/field_of_view.h"
#include "game/ai/fsm/base_state_machine.h"
#include "game/ai/patrol_points.h"

namespace drive {
namespace {

using namespace game;

/// Walks an enemy's round in advance.
class Round {
 public:
  explicit Round(const EnemyAI& enemy)
      : enemy_(enemy), agent_(*enemy.GetComponent<NavAgent>()), points_(*enemy.GetComponent<PatrolPoints>()) {
    const auto& waypoints = points_.Waypoints();
    next_ = std::ranges::find(waypoints, &points_.CurrentPoint(), &Ref<Transform>::Get) - waypoints.begin();
    if (agent_.HasPath()) HeadFor(agent_.Destination());
  }

  Forecast::Pose Now() const { return {position_, YawDirection(yaw_)}; }

  void Advance(float dt) {
    if (corners_.empty()) {
      speed_ = 0;
      if ((wait_ -= dt) > 0) return;
      wait_ = points_.waitTime;
      HeadFor(points_.Waypoints()[next_++ % points_.Waypoints().size()]->Position());
      return;
    }
    speed_ = MoveTowards(speed_, enemy_.walkSpeed, enemy_.walkAccelaration * dt);
    yaw_ += MoveTowards(0.f, DeltaAngle(yaw_, YawOf(corners_.front() - position_)), agent_.angularSpeed * dt);
    position_ = MoveTowards(position_, corners_.front(), speed_ * dt);
    if (glm::distance(position_, corners_.front()) < 0.02f) corners_.pop_front();
  }

 private:
  void HeadFor(Vec3 place) {
    const std::optional<NavPath> path = NavMesh::FindPath(position_, place);
    for (std::size_t i = 1; path && i < path->corners.size(); ++i) corners_.push_back(Flat(path->corners[i]));
  }

  const EnemyAI& enemy_;
  NavAgent& agent_;
  PatrolPoints& points_;
  std::deque<Vec3> corners_;
  std::size_t next_;
  Vec3 position_ = Flat(enemy_.Object().Position());
  float yaw_ = YawOf(enemy_.Object().Forward());
  float speed_ = glm::length(agent_.Velocity());
  float wait_ = points_.WaitLeft();
};

std::vector<Forecast::Pose> PosesOf(const EnemyAI& enemy, AIStates state) {
  std::vector<Forecast::Pose> poses;
  if (state == AIStates::Patrol) {
    constexpr int kSubsteps = 5;
    Round round(enemy);
    for (int tick = 0; tick <= Forecast::kTicks; ++tick) {
      poses.push_back(round.Now());
      for (int i = 0; i < kSubsteps; ++i) round.Advance(Forecast::kTick / kSubsteps);
    }
  } else {
    const bool turns = state == AIStates::Rotate && enemy.GetComponent<PatrolPoints>()->AgentAtStartPos;
    const float yaw = YawOf(enemy.Object().Forward()), turn = turns ? enemy.rotationSpeed * Forecast::kTick : 0;
    for (int tick = 0; tick <= Forecast::kTicks; ++tick)
      poses.push_back({Flat(enemy.Object().Position()), YawDirection(yaw + turn * tick)});
  }
  return poses;
}

}  // namespace

Forecast Forecast::Make() {
  Forecast forecast;
  for (const Ref<EnemyAI>& enemy : FindComponents<EnemyAI>()) {
    const AIStates state = enemy->GetComponent<FSM::BaseStateMachine>()->CurrentState()->state;
    if (enemy->IsChasingPlayer() || state == AIStates::Snatched) {
      forecast.chasers.push_back({Flat(enemy->Object().Position()), enemy->runSpeed});
      continue;
    }
    const Ref<FieldOfView> sight = enemy->GetComponent<FieldOfView>();
    const bool looks = sight && sight->IsOn();
    forecast.watchers.push_back({PosesOf(*enemy, state), looks ? sight->radius : 0, looks ? sight->angle / 2 : 0});
  }
  return forecast;
}

}  // namespace drive
