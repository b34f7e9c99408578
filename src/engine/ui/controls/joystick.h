#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

/// The on-screen stick. Its own rectangle is where a finger can take hold of it. The arrow keys and WASD work it too.
class Joystick : public Control {
 public:
  enum class Mode {
    Fixed,
    Floating,   ///< Comes to where the finger lands.
    Following,  ///< The same, and is drawn along by a finger beyond `moveThreshold`.
  };

  struct Reach {
    Ref<Joystick> joystick;
    Vec2 point;
  };

  static void Describe(Schema<Joystick>& schema);

  /// The first that is showing and uncovered, and where to touch it.
  static std::optional<Reach> FindReachable();

  Event<> Pressed;
  Event<> Released;  ///< Also when it is hidden while held.

  Ref<Rect> background;  ///< Half its width is full tilt.
  Ref<Rect> handle;      ///< A child of the background.
  Mode mode = Mode::Fixed;
  float deadZone = 0.1f;
  float handleRange = 0.6f;  ///< How far the handle goes, as a share of full tilt.
  float moveThreshold = 1;
  bool hideWhenIdle = false;

  /// No longer than 1.
  Vec2 Direction() const { return direction_; }
  float Horizontal() const { return direction_.x; }
  float Vertical() const { return direction_.y; }

  /// Centres it. A finger that is still down counts again once it moves.
  void ResetInput() { Tilt({}); }

  /// Where the finger that holds it has to be for that reading.
  Vec2 TouchPointFor(Vec2 direction) const;

  std::optional<std::vector<std::string>> TapOperations() const override { return std::nullopt; }
  bool KeepsDrag(Vec2) const override { return true; }
  void OnDrag(Vec2 point) override;

 protected:
  void OnEnable() override;
  void OnPress(Vec2 point) override;
  void OnRelease() override;

 private:
  void Tilt(Vec2 direction);
  float Radius() const { return std::max(background->ScreenArea().Size().x / 2, 1.0f); }

  Vec2 direction_{0};
  Vec2 restPosition_{0};
};

}  // namespace engine
