/*
 * Hands a shake with this component's settings to the rig; repeated calls overlap and add up.
 */
#include "engine/camera/impulse_source.h"

#include "engine/camera/camera_rig.h"
#include "engine/content/schema.h"

namespace engine {
namespace {

const Registered<ImpulseSource> registered;

}  // namespace

void ImpulseSource::Describe(Schema<ImpulseSource>& schema) {
  using Self = ImpulseSource;
  schema.Fields<&Self::amplitude, &Self::duration, &Self::frequency>();
  schema.Operations<&Self::GenerateImpulse>();
}

void ImpulseSource::GenerateImpulse() {
  // One NaN or infinity in any field spoils the sum. An impulse with a NaN duration would never
  // reach its end and be removed.
  if (IsFinite(amplitude + duration + frequency)) CameraRig::Current().Add({amplitude, duration, frequency});
}

}  // namespace engine
