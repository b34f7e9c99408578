#include "game/player/hazards/creepers.h"

namespace game {

const Registered<CrabMovement, SpiderMovement> registered;

void Creeper::Describe(Schema<Creeper>& schema) { schema.Fields<&Creeper::waypoints, &Creeper::speed>(); }

bool Creeper::Creep(Transform& body, float dt) const {
  body.SetPosition(MoveTowards(body.Position(), Waypoint(), speed * dt));
  return glm::distance(body.Position(), Waypoint()) < 0.1f;
}

void CrabMovement::Describe(Schema<CrabMovement>& schema) {
  schema.Extends<Creeper>();
  schema.RequiredFields<&CrabMovement::Crab>();
  schema.Fields<&CrabMovement::pauseDuration, &CrabMovement::rotationSpeed>();
}

void CrabMovement::OnStart() {
  if (!waypoints.empty()) Crab->SetPosition(waypoints.front()->Position());
}

void CrabMovement::OnFrame(float dt) {
  restLeft_ = std::max(restLeft_ - dt, 0.f);
  if (waypoints.empty() || restLeft_ > 0) return;
  const Vec3 way = Waypoint() - Crab->Position();
  if (way != Vec3(0)) Crab->SetRotation(Slerp(Crab->Rotation(), LookRotation(way), rotationSpeed * dt));
  if (!Creep(*Crab, dt)) return;
  restLeft_ = pauseDuration;
  TurnToNextWaypoint();
}

void SpiderMovement::Describe(Schema<SpiderMovement>& schema) {
  schema.Extends<Creeper>();
  schema.Fields<&SpiderMovement::loop>();
}

void SpiderMovement::OnFrame(float dt) {
  if (waypoints.empty() || !Creep(Object(), dt)) return;
  TurnToNextWaypoint();
  if (currentWaypointIndex == 0 && !loop) SetEnabled(false);
}

}  // namespace game
