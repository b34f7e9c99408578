/*
 * Passes the game's wishes on to a simulation body that it owns and that is in the world between
 * OnEnable and OnDisable. The setters drop values that are not finite, with a warning, and angular
 * speeds are degrees outside and radians inside. Forces become a velocity change at once but are
 * only gathered, and targets only stored, until the body's step takes them up.
 */
#include "engine/physics/rigidbody.h"

#include "engine/base/log.h"
#include "engine/content/schema.h"
#include "engine/physics/simulation/world.h"

namespace engine {
namespace {

const Registered<Rigidbody> registered;

}  // namespace

void FrozenAxes::Read(const Node& node, ReadContext) {
  // Null freezes nothing. Order and repeats do not matter: `zx` and `xzx` both freeze x and z.
  const std::string letters = node.IsNull() ? "" : node.Text();
  if (letters.find_first_not_of("xyz") != std::string::npos) node.Fail("expected some of the letters xyz");
  const auto has = [&](char letter) { return letters.find(letter) != std::string::npos; };
  *this = {has('x'), has('y'), has('z')};
}

void Rigidbody::Describe(Schema<Rigidbody>& schema) {
  using Self = Rigidbody;
  schema.Fields<&Self::mass, &Self::drag, &Self::angularDrag, &Self::useGravity, &Self::isKinematic,
                &Self::freezePosition, &Self::freezeRotation>();
}

Rigidbody::Rigidbody() : body_(std::make_unique<simulation::Body>(*this)) {}

// Defined here because the header only declares simulation::Body, and unique_ptr needs the whole
// type to delete it.
Rigidbody::~Rigidbody() = default;

Vec3 Rigidbody::Position() const { return body_->TruePose().position; }

Quat Rigidbody::Rotation() const { return body_->TruePose().rotation; }

void Rigidbody::MovePosition(Vec3 position) {
  if (Accepts(IsFinite(position), "position")) body_->targetPosition = position;
}

void Rigidbody::MoveRotation(Quat rotation) {
  if (Accepts(IsFinite(rotation), "rotation")) body_->targetRotation = glm::normalize(rotation);
}

Vec3 Rigidbody::Velocity() const { return body_->velocity; }

void Rigidbody::SetVelocity(Vec3 velocity) {
  if (!isKinematic && Accepts(IsFinite(velocity), "velocity")) body_->velocity = velocity;
}

Vec3 Rigidbody::AngularVelocity() const { return glm::degrees(body_->spin); }

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
  if (!isKinematic && Accepts(IsFinite(velocity), "velocity")) body_->spin = glm::radians(velocity);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (isKinematic || !IsActiveAndEnabled()) return;
  const Vec3 change = VelocityChangeOf(force, mode);
  // Checked after the scaling, so that an overflow in it is caught too.
  if (Accepts(IsFinite(change), "force")) body_->velocityChange += change;
}

void Rigidbody::AddExplosionForce(float force, Vec3 origin, float radius, ForceMode mode) {
  if (!Accepts(IsFinite(origin), "origin")) return;
  simulation::World::Current().Synchronise();
  const Vec3 away = body_->CentreOfMass() - origin;
  // At the very centre there is no direction away, so it goes up.
  const Vec3 direction = Normalized(away) == Vec3(0) ? kUp : Normalized(away);
  // At a distance of 1 with a radius of 4, 0.75 of the force is left.
  AddForce(direction * force * (radius > 0 ? Clamp01(1 - glm::length(away) / radius) : 1), mode);
}

bool Rigidbody::IsSleeping() const { return body_->IsAsleep(); }

void Rigidbody::OnEnable() { simulation::World::Current().Add(*body_); }

void Rigidbody::OnDisable() { simulation::World::Current().Remove(*body_); }

bool Rigidbody::Accepts(bool finite, const char* what) const {
  if (!finite) Log::Warning("{}: ignored a {} that is not a number", DebugName(), what);
  return finite;
}

Vec3 Rigidbody::VelocityChangeOf(Vec3 force, ForceMode mode) const {
  const bool lasts = mode == ForceMode::Force || mode == ForceMode::Acceleration;
  const bool weighed = mode == ForceMode::Force || mode == ForceMode::Impulse;
  // An Impulse of 10 on a mass of 2 changes the speed by 5, a Force of 10 by 5 times the length of
  // a step.
  return force * (lasts ? Clock::kStep : 1) / (weighed ? body_->Mass() : 1);
}

}  // namespace engine
