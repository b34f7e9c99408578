#pragma once

#include "engine/base/math/math.h"

namespace engine {

/// Hands touches, the wheel and the steering keys to the controls that they land on.
class Touches {
 public:
  /// Whether a touch there would be taken or blocked by the interface.
  static bool IsOverInterface(Vec2 screenPoint);

  /// Once a frame.
  static void Dispatch();
};

}  // namespace engine
