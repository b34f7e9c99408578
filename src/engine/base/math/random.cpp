/*
 * Keeps two separate generators, one for play and one for effects, and derives both from a single
 * seed. Every draw goes through Next, so the order of calls decides the results.
 */
#include "engine/base/math/random.h"

#include "engine/base/lifetime/per_run.h"

namespace engine {
namespace {

PerRun<Random> game;
PerRun<Random> effects;

}  // namespace

Random& Random::Game() { return *game; }

Random& Random::Effects() { return *effects; }

void Random::SeedRun(std::uint64_t seed) {
  Random seeds(seed);
  *game = Random(seeds.Next());
  *effects = Random(seeds.Next());
}

// SplitMix64: the standard distributions differ between libraries, so they are no use for repeatable runs.
std::uint64_t Random::Next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

// 24 bits are what a float holds exactly, so the largest result is 1 - 2^-24 and never rounds up
// to 1.
float Random::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

int Random::Range(int min, int end) {
  // The width is taken in 64 bits, since `end - min` can overflow an int.
  return end <= min ? min : static_cast<int>(min + static_cast<std::int64_t>(Next() % (std::int64_t{end} - min)));
}

Vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.0f, 360.0f);
  // The square root spreads points evenly over the area; a plain radius would crowd them at the
  // centre.
  return Vec2(Cos(angle), Sin(angle)) * std::sqrt(Value());
}

Vec3 Random::OnUnitSphere() {
  // Equal bands of height cover equal areas of a sphere, so an even height gives even directions.
  const float height = Range(-1.0f, 1.0f);
  return YawDirection(Range(0.0f, 360.0f)) * std::sqrt(1 - height * height) + kUp * height;
}

Vec3 Random::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

}  // namespace engine
