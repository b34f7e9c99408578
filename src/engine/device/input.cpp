/*
 * Turns queued input into the state of one frame. `Send` only queues; `BeginFrame` clears what
 * belonged to the last frame, then plays the queue through `Apply`, which updates touches and keys
 * and decides whether an event is reported. The queries therefore give steady answers from one
 * `BeginFrame` to the next.
 */
#include "engine/device/input.h"

#include <algorithm>
#include <set>

#include "engine/base/lifetime/per_run.h"

namespace engine {
namespace {

struct InputState {
  std::vector<InputEvent> queued;
  std::vector<InputEvent> events;
  std::vector<Touch> touches;
  std::set<std::string, std::less<>> held;
  std::set<std::string, std::less<>> pressed;

  /// False for an event that follows from nothing, such as the move of a finger that is not down.
  bool Apply(const TouchEvent& event) {
    const auto touch =
        std::ranges::find_if(touches, [&](const Touch& t) { return t.finger == event.finger && !t.ended; });
    // Began needs a finger that is not down, and the other phases need one that is; anything else
    // is dropped.
    if ((touch == touches.end()) != (event.phase == TouchPhase::Began)) return false;
    if (event.phase == TouchPhase::Began) {
      touches.push_back({.finger = event.finger, .start = event.position, .position = event.position, .began = true});
    } else {
      // Summed, since a finger may move more than once in a frame: x from 10 to 13 to 18 gives 3 +
      // 5 = 8.
      touch->delta += event.position - touch->position;
      touch->position = event.position;
      touch->ended = event.phase != TouchPhase::Moved;
    }
    return true;
  }

  bool Apply(const KeyEvent& event) {
    if (!event.down) return held.erase(event.name) > 0;
    // A repeated `down` finds the key already held, so it does not count as another press.
    if (held.insert(event.name).second) pressed.insert(event.name);
    return true;
  }

  bool Apply(const auto&) { return true; }
};

PerRun<InputState> state;

}  // namespace

const std::vector<InputEvent>& Input::Events() { return state->events; }

const std::vector<Touch>& Input::Touches() { return state->touches; }

bool Input::IsKeyHeld(std::string_view name) { return state->held.contains(name); }

bool Input::WasKeyPressed(std::string_view name) { return state->pressed.contains(name); }

void Input::Send(InputEvent event) { state->queued.push_back(std::move(event)); }

void Input::ReleaseAll() {
  // Comes first, or a touch still in the queue would begin later and never be cancelled.
  state->queued.clear();
  for (const Touch& touch : state->touches) Send(TouchEvent{TouchPhase::Cancelled, touch.position, touch.finger});
  for (const std::string& key : state->held) Send(KeyEvent{key, false});
}

void Input::BeginFrame() {
  // Ended touches go only now, so that the frame in which they ended could still see them.
  std::erase_if(state->touches, [](const Touch& touch) { return touch.ended; });
  for (Touch& touch : state->touches) {
    touch.began = false;
    touch.delta = {};
  }
  state->pressed.clear();
  state->events.clear();
  for (InputEvent& event : state->queued) {
    if (std::visit([](const auto& e) { return state->Apply(e); }, event)) state->events.push_back(std::move(event));
  }
  state->queued.clear();
}

}  // namespace engine
