#pragma once

#include "engine/content/types.h"
#include "engine/scene/component.h"

namespace engine {

namespace simulation {
class Body;
}

enum class ForceMode {
  Force,           ///< Newtons, for one step.
  Acceleration,    ///< The same, whatever the mass.
  Impulse,         ///< Newton seconds.
  VelocityChange,  ///< The same, whatever the mass.
};

/// Some of the world's axes. Content writes their letters: `xz`.
struct FrozenAxes {
  bool x = false;
  bool y = false;
  bool z = false;

  static constexpr FrozenAxes All() { return {true, true, true}; }

  void Read(const Node& node, ReadContext context);

  /// 0 on each frozen axis and 1 on the others.
  Vec3 Freedom() const { return {!x, !y, !z}; }
};

/// Lets physics move its object, with the colliders on it and below it. Its fields may change at any time.
///
/// In a physics step the transform holds the true pose; in the rest of the frame, one between the last two steps.
/// Setting the transform teleports the body and keeps its velocity.
class Rigidbody : public Component {
 public:
  static void Describe(Schema<Rigidbody>& schema);

  Rigidbody();
  ~Rigidbody() override;

  float mass = 1;
  float drag = 0;  ///< The share of its speed that it loses in a second, taken off step by step.
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;  ///< Moved only by its transform, MovePosition and MoveRotation.
  FrozenAxes freezePosition;
  FrozenAxes freezeRotation;

  /// The true pose, at any point of the frame.
  Vec3 Position() const;
  Quat Rotation() const;

  /// Take effect in the next step and are drawn smoothly. A kinematic body pushes what is in its way.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  /// A kinematic body ignores the setters and all forces.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 AngularVelocity() const;  ///< Degrees a second about each axis.
  void SetAngularVelocity(Vec3 velocity);

  /// Forces gather until the next step, so a SetVelocity in between does not undo them.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

  /// Pushes away from `origin`, the less the further off, and not at all beyond `radius`. A radius of 0 has no limit.
  void AddExplosionForce(float force, Vec3 origin, float radius, ForceMode mode = ForceMode::Force);

  /// One that has come to rest is not simulated until something disturbs it.
  bool IsSleeping() const;

 private:
  friend class Ragdoll;

  void OnEnable() override;
  void OnDisable() override;

  bool Accepts(bool finite, const char* what) const;
  Vec3 VelocityChangeOf(Vec3 force, ForceMode mode) const;

  std::unique_ptr<simulation::Body> body_;
};

}  // namespace engine
