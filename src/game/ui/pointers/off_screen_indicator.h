#pragma once

#include "engine/camera/camera.h"
#include "game/core/prelude.h"

namespace game {

class Target;

struct ArrowPlace {
  Vec2 position;
  float angle;  ///< Degrees, anticlockwise from the right.
};

/// Where the line from `centre` to a target meets the rectangle of half-size `bounds`. A `screenPoint` whose z is
/// negative lies behind the camera.
ArrowPlace PlaceArrow(Vec3 screenPoint, Vec2 centre, Vec2 bounds);

/// Keeps a marker on the screen for each Target.
class OffScreenIndicator : public Component {
 public:
  static void Describe(Schema<OffScreenIndicator>& schema);

  static inline RunEvent<Ref<Target>, bool> TargetStateChanged;

  float screenBoundOffset = 0.9f;          ///< How far out the arrows run, as a share of half the screen.
  float originalScreenBoundOffset = 0.9f;  ///< What it was made with.

  /// Draws the arrows in, clear of an action button, and lets them out again. Both give the new bounds.
  Vec2 UpdateScreenBoundOffset();
  Vec2 ResetScreenBoundOffset();

 private:
  void OnCreate() override;
  void OnLateFrame(float) override;
  void HandleTargetStateChanged(Ref<Target> target, bool active);
  void Mark(Target& target, const Camera& camera);
  void HideArrows();
  Vec2 ScreenBounds() const;

  std::vector<Ref<Target>> targets_;
};

}  // namespace game
