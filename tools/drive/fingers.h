#pragma once

#include "drive/driver.h"
#include "engine/ui/controls/control.h"

/// What a player's hands can do. All of it goes through Input::Send and the real hit tests.
namespace drive {

/// A control that is showing, enabled and uncovered.
struct Tappable {
  engine::Ref<engine::Control> control;
  std::vector<std::string> operations;  ///< "Class.Operation".
  std::string text;                     ///< Of its labels, joined by spaces.
  std::vector<std::string> labels;
  engine::Area area;
  engine::Vec2 point;  ///< Where a touch reaches it.

  /// `operation` is "Name" or "Class.Name".
  bool Calls(std::string_view operation) const;
};

/// In tree order.
std::vector<Tappable> Tappables();
std::optional<Tappable> FindTappable(std::string_view operation, int skipped = 0);

/// A finger comes down for one frame and is lifted in the next. The stick can be held meanwhile.
void TapAt(Driver& driver, engine::Vec2 point);

/// False, and no time passes, if no button calls that operation.
bool TryTap(Driver& driver, std::string_view operation, int skipped = 0);

void Drag(Driver& driver, engine::Vec2 from, engine::Vec2 to, double seconds);

/// A thumb on the joystick. It lets no time pass: what it does arrives with the next frame.
class Thumb {
 public:
  Thumb() = default;
  Thumb(const Thumb&) = delete;
  ~Thumb() { LetGo(); }

  /// Call it before each frame. It takes hold if need be, and is false while no joystick can be reached.
  bool Hold(engine::Vec2 direction);
  void LetGo();

 private:
  engine::Ref<engine::Control> held_;
  std::optional<engine::Vec2> point_;  ///< While it is down.
  engine::Vec2 landing_;
  long pressedInFrame_ = 0;
};

}  // namespace drive
