/*
 * The component that game code talks to, while its Walker keeps the destination, path and
 * velocity. Enabling it enters the walker in the World, which moves it each frame, and disabling
 * takes it out.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/base/log.h"
#include "engine/content/schema.h"
#include "engine/navigation/nav_world.h"
#include "engine/navigation/walker.h"

namespace engine {
namespace {

const Registered<NavAgent> registered;

}  // namespace

void NavAgent::Describe(Schema<NavAgent>& schema) {
  using Self = NavAgent;
  schema.Fields<&Self::speed, &Self::acceleration, &Self::angularSpeed, &Self::stoppingDistance, &Self::radius,
                &Self::updateRotation, &Self::autoBraking>();
}

NavAgent::NavAgent() : walker_(std::make_unique<navigation::Walker>(*this)) {}

// Defined here, where Walker is a complete type, as its unique_ptr needs.
NavAgent::~NavAgent() = default;

bool NavAgent::SetDestination(Vec3 destination) {
  if (!IsFinite(destination)) Log::Warning("{}: ignored a destination that is not a number", DebugName());
  if (!IsFinite(destination) || !IsActiveAndEnabled()) return false;
  // ReadyMap is null while the mesh is outdated. The walker then only notes the destination and
  // plans once there is a map.
  return walker_->HeadFor(destination, navigation::World::Current().ReadyMap());
}

Vec3 NavAgent::Destination() const { return walker_->Destination().value_or(Object().Position()); }

void NavAgent::ResetPath() { walker_->ForgetDestination(); }

bool NavAgent::IsPathPending() const { return walker_->Destination() && !HasPath(); }

bool NavAgent::HasPath() const { return walker_->HasPath(); }

float NavAgent::RemainingDistance() const {
  // Tested first, since a pending path has no corners to measure yet.
  return IsPathPending() ? std::numeric_limits<float>::infinity() : walker_->RemainingDistance();
}

Vec3 NavAgent::Velocity() const { return walker_->velocity; }

void NavAgent::SetVelocity(Vec3 velocity) {
  // Agents move over the ground, so only the level part counts.
  if (IsFinite(velocity)) walker_->velocity = ClampLength(Flat(velocity), navigation::Walker::kMaxSpeed);
}

void NavAgent::OnEnable() { navigation::World::Current().Add(*walker_); }

void NavAgent::OnDisable() {
  // The walker keeps its destination when it leaves the map, so that has to be cleared separately.
  navigation::World::Current().Remove(*walker_);
  walker_->ForgetDestination();
  walker_->velocity = Vec3(0);
}

}  // namespace engine
