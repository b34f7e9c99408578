/*
 * Runs particles through their lives without stepping their motion: birth stores the starting
 * values, Advance adds to the age, and LookOf works out the rest from both. Advance first ages and
 * removes particles, then walks the clock through the round, releasing bursts by time and steady
 * particles by rate and distance travelled. Both ways end in Emit, which draws the random values
 * and keeps to the limit. Play sets the clock back, and Advance ends the emission itself after a
 * round that does not loop.
 */
#include "engine/render/effects/particle_emitter.h"

#include <algorithm>

#include "engine/base/math/random.h"
#include "engine/content/schema.h"

namespace engine {
namespace {

constexpr float kShortestRound = 0.01f;

float Factor(const Curve& curve, float life) { return curve.IsEmpty() ? 1 : curve.Evaluate(life); }

Color Gradient(const std::vector<Color>& colors, float life) {
  if (colors.empty()) return kWhite;
  // With three colours, a life of 0.75 gives place 1.5, halfway from the second to the third. At
  // life 1 there is no next colour, hence the min below.
  const float place = Clamp01(life) * (colors.size() - 1);
  const std::size_t before = place;
  return Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], place - before);
}

}  // namespace

void Span::Read(const Node& node, ReadContext context) {
  Vec2 ends;
  ReadValue(ends, node, context);
  *this = {ends.x, ends.y};
}

float Span::Pick() const { return Random::Effects().Range(min, max); }

void ParticleSettings::Burst::Describe(Schema<Burst>& schema) {
  schema.Fields<&Burst::count, &Burst::time>();
  schema.Shorthand<&Burst::count>();
}

void ParticleSettings::Describe(Schema<ParticleSettings>& schema) {
  using Self = ParticleSettings;
  schema.Fields<&Self::delay, &Self::duration, &Self::looping, &Self::rate, &Self::ratePerMetre, &Self::bursts,
                &Self::maxParticles>();
  schema.Fields<&Self::shape, &Self::extent, &Self::direction, &Self::spread, &Self::speed, &Self::gravity,
                &Self::drag>();
  schema
      .Fields<&Self::lifetime, &Self::size, &Self::angle, &Self::spin, &Self::tumble, &Self::sprites, &Self::colors>();
  schema.Fields<&Self::sizeOverLife, &Self::spinOverLife, &Self::opacityOverLife, &Self::colorOverLife>();
  schema.AfterRead<&Self::Check>();
}

void ParticleSettings::Check(const Node& node) {
  if (sprites.empty() || colors.empty()) node.Fail("particles need a sprite and a colour");
  if (duration < kShortestRound) node.Fail("the duration must be at least {} s", kShortestRound);
  // EmitBursts leaves out the end of its range, so a burst at exactly the duration would not come.
  if (std::ranges::any_of(bursts, [&](const Burst& burst) { return burst.time < 0 || burst.time >= duration; })) {
    node.Fail("a burst must come within the duration of {} s", duration);
  }
}

void ParticleEmitter::Play() {
  if (std::exchange(emitting_, true) && settings_.looping) return;
  // Time below zero is the delay. Later rounds start at 0, so it is waited out once for each
  // start.
  time_ = -settings_.delay;
  owed_ = 0;
  lastPlace_.reset();
}

void ParticleEmitter::Advance(float dt, const Mat4& placement) {
  // Ageing comes before emission, so particles born in this call start at age 0.
  for (Particle& particle : particles_) particle.age += dt;
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  // A looping round of no length would keep the loop below from ever using up dt.
  const float round = std::max(settings_.duration, kShortestRound);
  while (emitting_ && dt > 0) {
    // With a round of 1 s, time 0.9 and dt 0.25, the first pass covers 0.9 to 1 and the second 0
    // to 0.15, so bursts on both sides of the seam are met.
    const float step = std::min(dt, round - time_);
    const float end = step < dt ? round : time_ + step;
    EmitBursts(time_, end, placement);
    // Only the part after the delay earns particles: from -0.1 to 0.15 that is 0.15 s.
    if (end > 0) EmitSteadily(std::min(step, end), placement);
    dt -= step;
    time_ = end < round ? end : 0;
    emitting_ = end < round || settings_.looping;
  }
}

void ParticleEmitter::Emit(int count, const Mat4& placement) {
  Random& random = Random::Effects();
  // The length of the x axis stands for the whole scale, so size follows x alone if the placement
  // scales unevenly.
  const float scale = glm::length(Vec3(placement[0]));
  for (count = std::min<int>(count, settings_.maxParticles - std::ssize(particles_)); count > 0; --count) {
    particles_.push_back({.origin = placement * Vec4(PickOrigin(), 1),
                          .velocity = placement * Vec4(PickDirection() * settings_.speed.Pick(), 0),
                          .lifetime = std::max(settings_.lifetime.Pick(), 1e-3f),
                          .size = settings_.size.Pick() * scale,
                          .angle = settings_.angle.Pick(),
                          .spin = settings_.spin.Pick(),
                          .tumble = settings_.tumble.Pick(),
                          .color = random.Pick(settings_.colors),
                          .sprite = random.Pick(settings_.sprites)});
  }
}

Particle::Look ParticleEmitter::LookOf(const Particle& particle) const {
  const float age = particle.age;
  const float life = age / particle.lifetime;
  const float drag = settings_.drag;
  const Vec3 pull = -kUp * settings_.gravity;

  // The solution of v' = pull - drag * v.
  const bool drags = drag > 0.01f;
  // Speed left, its integral over the age, and the integral of that. The last two divide by drag,
  // so a tiny drag takes the plain formulas: at age 2, coasted is 2 and fallen is 2.
  const float speedLeft = drags ? std::exp(-drag * age) : 1;
  const float coasted = drags ? (1 - speedLeft) / drag : age;
  const float fallen = drags ? (age - coasted) / drag : age * age / 2;

  Color color = particle.color * Gradient(settings_.colorOverLife, life);
  color.a *= Clamp01(Factor(settings_.opacityOverLife, life));
  const float width = particle.size * Factor(settings_.sizeOverLife, life);
  return {particle.origin + particle.velocity * coasted + pull * fallen,
          particle.velocity * speedLeft + pull * coasted,
          {width, width * std::max(std::abs(Cos(particle.tumble * age)), 0.15f)},
          particle.angle + particle.spin * age * Factor(settings_.spinOverLife, life),
          color};
}

void ParticleEmitter::EmitBursts(float from, float to, const Mat4& placement) {
  for (const ParticleSettings::Burst& burst : settings_.bursts) {
    // A burst on the border of two steps belongs to the later one alone, so it goes off once.
    if (burst.time >= from && burst.time < to) Emit(burst.count, placement);
  }
}

/// Spreads them along the way that the emitter has come.
void ParticleEmitter::EmitSteadily(float seconds, const Mat4& placement) {
  const Vec3 place = placement[3];
  // After Play there is no last place, so the first step earns nothing for distance.
  const Vec3 from = std::exchange(lastPlace_, place).value_or(place);
  owed_ += settings_.rate * seconds + settings_.ratePerMetre * glm::distance(from, place);
  const int count = std::min<float>(owed_, settings_.maxParticles);
  // At 30 a second and steps of 1/60 s, each step earns a half and every second one emits. Whole
  // particles above the limit are dropped, not carried over.
  owed_ -= std::floor(owed_);
  Mat4 along = placement;
  for (int i = 1; i <= count; ++i) {
    along[3] = Vec4(glm::mix(from, place, 1.0f * i / count), 1);
    Emit(1, along);
  }
}

Vec3 ParticleEmitter::PickOrigin() const {
  using enum ParticleSettings::Source;
  Random& random = Random::Effects();
  const bool flat = space_ == Space::Flat;
  const Vec3 half = settings_.extent * Vec3(0.5f, 0.5f, flat ? 0 : 0.5f);
  if (settings_.shape == Point) return Vec3(0);
  if (settings_.shape == Sphere) return random.InsideUnitSphere() * half;
  if (settings_.shape == Box)
    return Vec3{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)} * half;

  const Vec2 inside = random.InsideUnitCircle();
  // The circle is made in x and y, then turned to face the direction; extent scales it after that,
  // along the emitter's own axes.
  const Vec3 point(settings_.shape == Ring ? Normalized(inside) : inside, 0);
  return (flat ? point : LookRotation(settings_.direction) * point) * half;
}

Vec3 ParticleEmitter::PickDirection() const {
  Random& random = Random::Effects();
  if (space_ == Space::Flat) {
    return AngleAxis(random.Range(-settings_.spread, settings_.spread), kForward) * Normalized(settings_.direction);
  }
  // An even draw of the cosine spreads directions evenly over the cap, where an even draw of the
  // angle would crowd them round the middle. A spread of 180 gives -1 to 1, the whole sphere.
  const float ahead = random.Range(Cos(settings_.spread), 1.0f);
  const float turn = random.Range(0.0f, 360.0f);
  const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.0f));
  return LookRotation(settings_.direction) * Vec3(Sin(turn) * aside, Cos(turn) * aside, ahead);
}

}  // namespace engine
