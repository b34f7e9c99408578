#pragma once

#include "engine/content/content.h"

namespace engine {

/// How two surfaces' values become one. Where their rules differ, the later one in this list holds.
enum class Combine { Average, Minimum, Multiply, Maximum };

/// How a surface grips and bounces. Content names one or writes it in place; code may also keep one as a member.
class PhysicsMaterial : public Asset {
 public:
  static void Describe(Schema<PhysicsMaterial>& schema);

  PhysicsMaterial() = default;
  PhysicsMaterial(float friction, Combine combine)
      : staticFriction(friction), dynamicFriction(friction), frictionCombine(combine) {}

  float staticFriction = 0.6f;
  float dynamicFriction = 0.6f;
  float bounciness = 0;
  Combine frictionCombine = Combine::Average;
  Combine bounceCombine = Combine::Average;

  float FrictionWith(const PhysicsMaterial& other, bool sliding) const;
  float BouncinessWith(const PhysicsMaterial& other) const;
};

}  // namespace engine
