#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/math/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A finger or the mouse, in screen units.
struct TouchEvent {
  TouchPhase phase;
  Vec2 position;
  int finger = 0;
};

/// Keys go by their SDL names: "W", "Left", "Return". A held key repeats its `down`.
struct KeyEvent {
  std::string name;
  bool down;
};

struct TextEvent {
  std::string text;  ///< UTF-8.
};

struct WheelEvent {
  Vec2 position;
  Vec2 notches;  ///< Right and away from the user are positive.
};

using InputEvent = std::variant<TouchEvent, KeyEvent, TextEvent, WheelEvent>;

/// A finger that is down, or was lifted in this frame. A quick tap can begin and end in one frame.
struct Touch {
  int finger = 0;
  Vec2 start;
  Vec2 position;
  Vec2 delta;  ///< Since the last frame.
  bool began = false;
  bool ended = false;
};

/// What the player does, one frame at a time.
class Input {
 public:
  /// This frame's events, in order.
  static const std::vector<InputEvent>& Events();
  static const std::vector<Touch>& Touches();

  static bool IsKeyHeld(std::string_view name);
  static bool WasKeyPressed(std::string_view name);

  /// Queues an event for the next frame.
  static void Send(InputEvent event);

  /// Cancels every touch and lets go of every key, for when their real ends will never be heard of.
  static void ReleaseAll();

  static void BeginFrame();
};

}  // namespace engine
