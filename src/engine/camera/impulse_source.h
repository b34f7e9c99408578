#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Shakes the cameras of all brains.
class ImpulseSource : public Component {
 public:
  static void Describe(Schema<ImpulseSource>& schema);

  Vec3 amplitude{0.12f, 0.2f, 0};  ///< Metres along the camera's axes, at the start.
  float duration = 0.35f;
  float frequency = 12;

  void GenerateImpulse();
};

}  // namespace engine
