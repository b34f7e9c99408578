/*
 * Predicts where everything dangerous will be over the next 48 ticks of a quarter second. Patrols
 * and creepers are simulated along their waypoints, bullets fly straight, and other enemies stand
 * or turn on the spot. Each of these becomes a watcher with one pose per tick, the first being the
 * present. Enemies already chasing get only a position and a speed, because their way depends on
 * the child's.
 */
#include "drive/bot/forecast.h"

#include <algorithm>
#include <deque>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/ai/enemy_ai.h"
#include "game/ai/field_of_view.h"
#include "game/ai/fsm/base_state_machine.h"
#include "game/ai/patrol_points.h"
#include "game/player/hazards/auto_bullet_shooter.h"
#include "game/player/hazards/creepers.h"

namespace drive {
namespace {

using namespace game;

/// Walks an enemy's round in advance.
class Round {
 public:
  // Copies the enemy's present state and follows the path it is already on. Position, yaw and
  // speed have initialisers of their own, so they are set before HeadFor() needs them here.
  explicit Round(const EnemyAI& enemy)
      : enemy_(enemy), agent_(*enemy.GetComponent<NavAgent>()), points_(*enemy.GetComponent<PatrolPoints>()) {
    const auto& waypoints = points_.Waypoints();
    // Compares addresses. A point that is not found gives the size of the list, which the modulo
    // in Advance() wraps to 0.
    next_ = std::ranges::find(waypoints, &points_.CurrentPoint(), &Ref<Transform>::Get) - waypoints.begin();
    if (agent_.HasPath()) HeadFor(agent_.Destination());
  }

  Forecast::Pose Now() const { return {position_, YawDirection(yaw_)}; }

  void Advance(float dt) {
    // No corners left means standing at a stop. Once the wait runs out, it is reset for the next
    // stop and the walk begins on the following call.
    if (corners_.empty()) {
      speed_ = 0;
      wait_ -= dt;
      if (wait_ > 0) return;
      wait_ = points_.waitTime;
      HeadFor(points_.Waypoints()[next_++ % points_.Waypoints().size()]->Position());
      return;
    }
    speed_ = MoveTowards(speed_, enemy_.walkSpeed, enemy_.walkAccelaration * dt);
    // Takes the shorter way round, limited by the turning speed: from 350 degrees to 10 it turns
    // 20 forwards, not 340 back.
    yaw_ += MoveTowards(0.f, DeltaAngle(yaw_, YawOf(corners_.front() - position_)), agent_.angularSpeed * dt);
    position_ = MoveTowards(position_, corners_.front(), speed_ * dt);
    if (glm::distance(position_, corners_.front()) < 0.02f) corners_.pop_front();
  }

 private:
  void HeadFor(Vec3 place) {
    const std::optional<NavPath> path = NavMesh::FindPath(position_, place);
    // Corner 0 is where the path starts, so it is skipped. If no path is found nothing is added,
    // and the enemy waits again before trying the next point.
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
    // One Advance() passes at most one corner, so steps of 0.05 s follow bends more closely than a
    // whole tick would.
    constexpr int kSubsteps = 5;
    Round round(enemy);
    // Counting to kTicks inclusive gives 49 poses, so a tick can be used directly as an index.
    for (int tick = 0; tick <= Forecast::kTicks; ++tick) {
      poses.push_back(round.Now());
      for (int i = 0; i < kSubsteps; ++i) round.Advance(Forecast::kTick / kSubsteps);
    }
  } else {
    const bool turns = state == AIStates::Rotate && enemy.GetComponent<PatrolPoints>()->AgentAtStartPos;
    // At 40 degrees per second each tick adds 10, so by tick 6 the enemy has turned 60. Without
    // turning, every pose is the same.
    const float yaw = YawOf(enemy.Object().Forward()), turn = turns ? enemy.rotationSpeed * Forecast::kTick : 0;
    for (int tick = 0; tick <= Forecast::kTicks; ++tick)
      poses.push_back({Flat(enemy.Object().Position()), YawDirection(yaw + turn * tick)});
  }
  return poses;
}

/// The crab rests at its waypoints, and the spider does not.
std::vector<Forecast::Pose> PosesOf(const Creeper& creeper) {
  constexpr int kSubsteps = 5;
  constexpr float kDt = Forecast::kTick / kSubsteps;
  const auto* crab = dynamic_cast<const CrabMovement*>(&creeper);
  // The crab's walking part is a separate transform, so its position is taken from there and not
  // from the creeper's own object.
  Vec3 position = Flat(crab ? crab->Crab->Position() : creeper.Object().Position());
  float rest = crab ? crab->RestLeft() : 0;
  std::size_t next = creeper.currentWaypointIndex;
  std::vector<Forecast::Pose> poses;
  for (int step = 0; step <= Forecast::kTicks * kSubsteps; ++step) {
    // Every fifth step is kept, again giving 49 poses. The facing is a filler, as creepers are
    // given no view cone.
    if (step % kSubsteps == 0) poses.push_back({position, kForward});
    rest -= kDt;
    if (rest > 0 || creeper.waypoints.empty()) continue;
    const Vec3 waypoint = Flat(creeper.waypoints[next % creeper.waypoints.size()]->Position());
    position = MoveTowards(position, waypoint, creeper.speed * kDt);
    if (glm::distance(position, waypoint) >= 0.1f) continue;
    // The spider's rest is set to 0 and is below it by the next step, so it moves on without a
    // pause.
    rest = crab ? crab->pauseDuration : 0;
    ++next;
  }
  return poses;
}

std::vector<Forecast::Pose> PosesOf(const Bullet& bullet) {
  const Vec3 from = bullet.Object().Position(), ahead = bullet.Object().Forward();
  const auto wall = Physics::Raycast({from, ahead}, bullet.range, LayerMask::Of(Layer::Named("Obstacles")));
  std::vector<Forecast::Pose> poses;
  for (int tick = 0; tick <= Forecast::kTicks; ++tick) {
    const float flown = bullet.speed * Forecast::kTick * tick;
    // Past the wall a bullet is put far away instead of being dropped, to keep one pose per tick.
    // At 8 m/s with a wall 5 m ahead, ticks 0 to 2 are at 0, 2 and 4 m, and tick 3 is out of
    // reach.
    poses.push_back({Flat(from + ahead * (wall && flown > wall->distance ? Physics::kFar : flown)), ahead});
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
    // An enemy whose sight is off or absent gets radius 0: it sees nothing but is still in the
    // way.
    forecast.watchers.push_back({PosesOf(*enemy, state), looks ? sight->radius : 0, looks ? sight->angle / 2 : 0});
  }
  for (const Ref<Creeper>& creeper : FindComponents<Creeper>()) forecast.watchers.push_back({PosesOf(*creeper)});
  for (const Ref<Bullet>& bullet : FindComponents<Bullet>()) forecast.watchers.push_back({PosesOf(*bullet)});
  // Just before a muzzle there is no time to dodge.
  for (const Ref<AutoBulletShooter>& turret : FindComponents<AutoBulletShooter>()) {
    // Two fixed spots, 0.5 and 1.3 ahead of the muzzle, stay occupied for the whole forecast,
    // whether or not a bullet is in flight.
    for (const float ahead : {0.5f, 1.3f}) {
      const Pose pose{Flat(turret->firePoint->TransformPoint(kForward * ahead)), kForward};
      forecast.watchers.push_back({std::vector(kTicks + 1, pose)});
    }
  }
  return forecast;
}

}  // namespace drive
