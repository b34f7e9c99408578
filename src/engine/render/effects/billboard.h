#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Turns its object the way the main camera is turned, so that what lies in its x and y reads as on the screen.
class Billboard : public Component {
 public:
  static void Describe(Schema<Billboard>& schema);

  bool upright = false;  ///< Turns only about the vertical.

 private:
  void OnLateFrame(float) override;
};

}  // namespace engine
