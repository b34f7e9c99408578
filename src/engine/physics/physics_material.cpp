/*
 * Settles the friction and bounce between two surfaces; either may be asked about the other with
 * the same result, since the rule comes from both and each rule is symmetric.
 */
#include "engine/physics/physics_material.h"

#include "engine/content/schema.h"

namespace engine {
namespace {

const Registered<PhysicsMaterial> registered;

float Combined(float a, float b, Combine rule) {
  // Infinity or NaN on either side, or a sum that overflows, counts as 0 under every rule.
  if (!std::isfinite(a + b)) return 0;
  if (rule == Combine::Minimum) return std::min(a, b);
  if (rule == Combine::Maximum) return std::max(a, b);
  return rule == Combine::Multiply ? a * b : (a + b) / 2;
}

}  // namespace

void PhysicsMaterial::Describe(Schema<PhysicsMaterial>& schema) {
  using Self = PhysicsMaterial;
  schema.Fields<&Self::staticFriction, &Self::dynamicFriction, &Self::bounciness, &Self::frictionCombine,
                &Self::bounceCombine>();
}

float PhysicsMaterial::FrictionWith(const PhysicsMaterial& other, bool sliding) const {
  const auto friction = sliding ? &PhysicsMaterial::dynamicFriction : &PhysicsMaterial::staticFriction;
  // Average against Multiply takes Multiply, the later in the enum: 0.6 and 0.5 give 0.3, not
  // 0.55.
  return std::max(0.0f, Combined(this->*friction, other.*friction, std::max(frictionCombine, other.frictionCombine)));
}

float PhysicsMaterial::BouncinessWith(const PhysicsMaterial& other) const {
  return Clamp01(Combined(bounciness, other.bounciness, std::max(bounceCombine, other.bounceCombine)));
}

}  // namespace engine
