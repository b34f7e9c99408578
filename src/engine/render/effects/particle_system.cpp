/*
 * Ties a particle emitter to an object: it starts and clears with enabling, advances late in the
 * frame and becomes one camera-facing, upward-facing or motion-aligned quad per particle in Build.
 * Particles live either in the object's space or in the world's, so the object's transform is
 * applied once, at drawing or at birth. Calls for the whole family go straight to the emitters of
 * the systems below.
 */
#include "engine/render/effects/particle_system.h"

#include <algorithm>

#include "engine/content/schema.h"

namespace engine {
namespace {

const Registered<ParticleSystem> registered;

}  // namespace

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
  using Self = ParticleSystem;
  schema.Extends<EffectRenderer>();
  schema.Extends<ParticleSettings>();
  schema.Fields<&Self::playOnEnable, &Self::worldSpace, &Self::realTime, &Self::facing, &Self::whenDone>();
  schema.Operations<&Self::Play, &Self::Stop, &Self::Clear, &Self::Emit>();
}

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& system : Family()) {
    if (system->IsActiveAndEnabled()) system->emitter_.Play();
  }
}

void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& system : Family()) system->emitter_.Stop();
}

void ParticleSystem::Clear() {
  for (const Ref<ParticleSystem>& system : Family()) system->emitter_.Clear();
}

bool ParticleSystem::IsPlaying() const {
  return std::ranges::any_of(Family(), [](const auto& system) { return system->emitter_.IsPlaying(); });
}

void ParticleSystem::Emit(int count) {
  if (IsActiveAndEnabled()) emitter_.Emit(count, BirthPlacement());
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) emitter_.Play();
}

void ParticleSystem::OnDisable() {
  emitter_.Stop();
  emitter_.Clear();
  // Otherwise an ending still due could strike as soon as the object is enabled again without
  // playing.
  endingIsDue_ = false;
}

void ParticleSystem::OnLateFrame(float dt) {
  if (emitter_.IsPlaying()) {
    emitter_.Advance(realTime ? Clock::RealDelta() : dt, BirthPlacement());
    // Set only while something plays, so a system that has not yet played does not end its object.
    // The ending then waits for the whole family, not just this emitter.
    endingIsDue_ = whenDone != Ending::Stay;
  } else if (endingIsDue_ && !IsPlaying()) {
    whenDone == Ending::Hide ? Object().SetActive(false) : Object().Destroy();
  }
}

void ParticleSystem::Build(Geometry& geometry, const View& view) const {
  geometry.showsSprites = true;
  // For particles in the world's space, Emit has already put the object's scale into their size.
  const Mat4 toWorld = worldSpace ? Mat4(1) : Object().LocalToWorld();
  const float scale = glm::length(Vec3(toWorld[0]));
  const Vec3 right = facing == Facing::Up ? kRight : view.Right();
  const Vec3 up = facing == Facing::Up ? kForward : view.Up();

  for (const Particle& particle : emitter_.Particles()) {
    const Particle::Look look = emitter_.LookOf(particle);
    float turn = look.angle;
    if (facing == Facing::Motion) {
      const Vec3 motion = toWorld * Vec4(look.velocity, 0);
      // Lays the motion into the plane of the quad and turns the sprite's top along it. Motion to
      // the right has a yaw of 90, so turn drops by 90 and along points right.
      turn -= YawOf({glm::dot(motion, right), 0, glm::dot(motion, up)});
    }
    const Vec3 center = toWorld * Vec4(look.position, 1);
    const Vec3 across = (right * Cos(turn) + up * Sin(turn)) * look.size.x * scale;
    const Vec3 along = (up * Cos(turn) - right * Sin(turn)) * look.size.y * scale;
    geometry.AddGrid(1, 1, [&](float x, float y) {
      return Geometry::Point{center + across * (x - 0.5f) + along * (y - 0.5f), look.color,
                             SpriteAtlas::Uv(particle.sprite, {x, y})};
    });
  }
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family() const {
  return Object().GetComponentsInChildren<ParticleSystem>();
}

}  // namespace engine
