/*
 * Small parts of the flight: speed lines whose rate the run's code sets or scales, a looping
 * pick-up animation, an object that copies its target's depth, and the rule that spaces pick-ups
 * along the course. Other flight code drives the speed lines and the spawn rule, while the
 * animation and the depth follower run on their own component events.
 */
#include "game/minigames/flying/flight_pieces.h"

#include "engine/render/effects/particle_system.h"

namespace game::OmraTeam::Minigames::Flying {
namespace {

const Registered<Trails, PowerUpAnimation, FollowDepth> registered;

constexpr float kSpinSeconds = 1.5f;
constexpr float kPulse = 1.1f;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

void Trails::Describe(Schema<Trails>& schema) { schema.RequiredFields<&Trails::_trails>(); }

void Trails::OnStart() { _emissionModule = _trails->rate; }

void Trails::SetEffectValue(float particleNumber) { _trails->rate = _emissionModule = particleNumber; }

// Scales the present rate, so 2 and later 0.5 cancel out (5, 10, 5) unless SetEffectValue has set
// another rate in between.
void Trails::SetEffectValueMultiple(float value) { SetEffectValue(_trails->rate * value); }

void Trails::Enable() { _trails->Play(); }

void Trails::Disable() { _trails->Stop(); }

void PowerUpAnimation::Describe(Schema<PowerUpAnimation>& schema) {
  schema.Fields<&PowerUpAnimation::_enableAnimation>();
}

void PowerUpAnimation::OnEnable() {
  if (!_enableAnimation) return;
  tween::Spin(Object(), {0, 360, 0}, kSpinSeconds).WithEase(Ease::Linear).Loops(Tween::kForever, LoopType::Restart);
  // The pulse grows from the scale held on enabling, so a reused pick-up needs its scale restored
  // before it is shown.
  tween::Scale(Object(), Object().LocalScale() * kPulse, kPulseSeconds)
      .WithEase(Ease::Linear)
      .Loops(Tween::kForever, LoopType::Yoyo);
}

void PowerUpAnimation::OnDisable() { Tween::KillAll(Object()); }

void FollowDepth::Describe(Schema<FollowDepth>& schema) { schema.RequiredFields<&FollowDepth::target>(); }

void FollowDepth::OnStep(float) {
  const Vec3 place = Object().LocalPosition();
  Object().SetLocalPosition({place.x, place.y, target->LocalPosition().z});
}

void PowerUpInfo::Describe(Schema<PowerUpInfo>& schema) {
  using Self = PowerUpInfo;
  schema.RequiredFields<&Self::name, &Self::prefab>();
  schema.Fields<&Self::minimumSpawnPoint, &Self::spawnDistanceOffset, &Self::spawnProbability, &Self::prevSpawnPoint>();
}

bool PowerUpInfo::IsSpawnable(float distance) {
  // With a minimum of 20 and an offset of 15, a spot at 30 passes and is recorded; 45 is then
  // refused and 46 passes.
  if (distance <= minimumSpawnPoint || distance - prevSpawnPoint <= spawnDistanceOffset) return false;
  prevSpawnPoint = distance;
  return true;
}

}  // namespace game::OmraTeam::Minigames::Flying
