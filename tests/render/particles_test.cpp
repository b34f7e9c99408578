/*
 * Runs particle systems both as scene objects, with time passed by the fixture, and as bare
 * emitters advanced by hand. The scene tests count living particles or ask whether a system still
 * plays; the emitter tests compare positions with values worked out separately.
 */
#include "engine/base/math/random.h"
#include "engine/render/effects/particle_system.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using support::IsNear;
using Particles = support::EngineTest;

TEST_F(Particles, ComeAtTheirRatesAndInTheirBursts) {
  // Without looping, emission ends after one second: 10.5 a second gives 10 particles after 3 s,
  // not 31. Looping bursts of 7 and 2 make 7 + 2 + 7 + 2 + 7 = 25 by 2.4 s.
  const struct {
    const char* settings;
    double seconds;
    int count;
  } cases[] = {
      {"rate: 10", 0.55, 5},
      {"rate: 10.5", 3, 10},
      {"rate: 10, looping: true", 2.55, 25},
      {"rate: 10, delay: 0.5", 0.85, 3},
      {"bursts: [7, {count: 2, time: 0.5}]", 0.4, 7},
      {"bursts: [7, {count: 2, time: 0.5}], looping: true", 2.4, 25},
      {"rate: 1000, maxParticles: 20", 1, 20},
      {"bursts: 7, playOnEnable: false", 1, 0},
  };
  for (const auto& [settings, seconds, count] : cases) {
    // A lifetime of 9 s outlasts the longest wait, so no particle dies before the count.
    const auto system = Spawn<ParticleSystem>(fmt::format("ParticleSystem: {{lifetime: 9, {}}}", settings));
    Pass(seconds);
    EXPECT_EQ(system->ParticleCount(), count) << settings;
  }
}

TEST_F(Particles, AreHandledWithThoseBelowAndPlayUntilTheLastHasDied) {
  const auto root = Spawn<ParticleSystem>(R"(
    ParticleSystem: {playOnEnable: false, bursts: 1, lifetime: 0.1, duration: 0.1, whenDone: Hide}
    children:
      Smoke: {ParticleSystem: {playOnEnable: false, rate: 30, looping: true, lifetime: 1}})");
  EXPECT_FALSE(root->IsPlaying());
  root->Play();
  Pass(2);
  root->Stop();
  // Smoke lives for 1 s after its last particle, so the root still plays 0.8 s after the stop and
  // has hidden itself by 1.1 s.
  Pass(0.8);
  EXPECT_TRUE(root->IsPlaying());
  EXPECT_TRUE(root->Object().IsActive());
  Pass(0.3);
  EXPECT_FALSE(root->Object().IsActive());

  root->Object().SetActive(true);
  root->Play();
  Pass(0.5);
  root->Stop();
  root->Clear();
  EXPECT_FALSE(root->IsPlaying());
}

TEST_F(Particles, FreezeWithTheGameUnlessOnRealTimeAndLeaveItsChanceAlone) {
  const auto frozen = Spawn<ParticleSystem>("ParticleSystem: {rate: 10}");
  const auto real = Spawn<ParticleSystem>("ParticleSystem: {rate: 10, realTime: true}");
  // A copy of the game's generator; the two agree later only if the particles drew nothing from
  // the original.
  Random untouched = Random::Game();
  Clock::SetTimeScale(0);
  Pass(0.55);
  EXPECT_EQ(frozen->ParticleCount(), 0);
  EXPECT_EQ(real->ParticleCount(), 5);
  EXPECT_EQ(Random::Game().Value(), untouched.Value());
}

TEST_F(Particles, FlyAsSmallStepsOfGravityAndDragWouldTakeThem) {
  for (const float drag : {0.0f, 2.0f}) {
    ParticleSettings settings;
    settings.direction = kRight;
    settings.spread = 0;
    settings.speed = {3};
    settings.gravity = 5;
    settings.drag = drag;
    ParticleEmitter emitter(settings);
    emitter.Emit(1);
    emitter.Advance(0.8f);

    Vec3 position(0);
    Vec3 velocity(3, 0, 0);
    // 8000 steps of 0.0001 s make up the 0.8 s that the emitter takes in one.
    for (int step = 0; step < 8000; ++step) {
      velocity += (Vec3(0, -5, 0) - velocity * drag) * 1e-4f;
      position += velocity * 1e-4f;
    }
    EXPECT_THAT(emitter.LookOf(emitter.Particles().at(0)).position, IsNear(position, 0.01f));
  }
}

TEST_F(Particles, AreStrewnAlongTheWayThatTheirEmitterHasCome) {
  ParticleSettings settings;
  settings.ratePerMetre = 2;
  ParticleEmitter emitter(settings);
  emitter.Play();
  emitter.Advance(0.1f);
  // Two metres at two per metre give four particles, at 0.5, 1, 1.5 and 2 m.
  emitter.Advance(0.1f, Compose({2, 0, 0}, {}, Vec3(1)));
  ASSERT_EQ(emitter.Particles().size(), 4u);
  EXPECT_THAT(emitter.Particles()[0].origin, IsNear({0.5f, 0, 0}));
  EXPECT_THAT(emitter.Particles()[3].origin, IsNear({2, 0, 0}));
}

}  // namespace
}  // namespace engine
