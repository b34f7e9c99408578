/*
 * Registers three components, each with a Describe that lists its fields for the schema.
 */
#include "engine/render/lighting.h"

#include "engine/content/schema.h"

namespace engine {
namespace {

const Registered<Lighting, Lamp, Vignette> registered;

}  // namespace

void Lighting::Describe(Schema<Lighting>& schema) {
  using Self = Lighting;
  // These fields are inherited from Daylight, so one added there reaches the schema only if it is
  // listed here as well.
  schema.Fields<&Self::toSun, &Self::sun, &Self::skyLight, &Self::groundLight, &Self::backgroundTop,
                &Self::backgroundBottom, &Self::corners>();
}

void Lamp::Describe(Schema<Lamp>& schema) { schema.Fields<&Lamp::color, &Lamp::intensity, &Lamp::range>(); }

void Vignette::Describe(Schema<Vignette>& schema) { schema.Fields<&Vignette::falloff, &Vignette::color>(); }

}  // namespace engine
