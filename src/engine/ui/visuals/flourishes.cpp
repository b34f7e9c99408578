/*
 * Adds motion by changing the surroundings passed to Affect, computed afresh from real time on
 * each call. PopIn blends from its starting look to the normal one, while IdleMotion swings on a
 * sine wave.
 */
#include "engine/ui/visuals/flourishes.h"

#include "engine/content/schema.h"

namespace engine {
namespace {

const Registered<PopIn, IdleMotion> registered;

}  // namespace

void PopIn::Describe(Schema<PopIn>& schema) {
  schema.Fields<&PopIn::scale, &PopIn::offset, &PopIn::alpha, &PopIn::delay, &PopIn::seconds, &PopIn::ease>();
  schema.Shorthand<&PopIn::delay>();
}

void PopIn::Affect(Surroundings& surroundings, const Area&) const {
  // Once the time is up the surroundings are left untouched.
  if (time_ >= delay + seconds) return;
  const float share = InverseLerp(delay, delay + seconds, time_);
  const float progress = Eased(ease, share);
  const float grown = glm::mix(scale, 1.0f, progress);
  // An ease that overshoots takes progress past 1, so the offset briefly points the other way.
  surroundings.transform *= Compose2D(offset * (1 - progress), 0, Vec2(grown));
  // Never quite clear, so that a backdrop blocks touches from its first frame.
  surroundings.alpha *= std::max(Lerp(alpha, 1.0f, share), 1e-3f);
  // At a grown of 0.5 restingScale doubles; the check avoids dividing by almost zero.
  if (scale != 1 && std::abs(grown) > 1e-3f) {
    surroundings.moving = true;
    surroundings.restingScale /= grown;
  }
}

void IdleMotion::Describe(Schema<IdleMotion>& schema) {
  using Self = IdleMotion;
  schema.Fields<&Self::spin, &Self::pulse, &Self::rock, &Self::bob, &Self::period>();
}

void IdleMotion::Affect(Surroundings& surroundings, const Area&) const {
  const auto time = static_cast<float>(Clock::RealTime() - shownAt_);
  // With a period of 1.4, the wave peaks at 0.35 seconds; a period of 0 leaves only the spin.
  const float wave = period > 0 ? Sin(360 * time / period) : 0;
  surroundings.transform *= Compose2D(bob * wave, spin * time + rock * wave, Vec2(1 + pulse * wave));
}

}  // namespace engine
