/*
 * Follows the first touch from frame to frame and raises one shared static flag once the drag is
 * long enough. The flags are cleared before the touch is read, so none outlasts the next frame's
 * pass.
 */
#include "game/minigames/karting/swipe_manager.h"

#include "engine/device/input.h"

namespace game::OmraTeam::Minigames::Karting {
namespace {

const Registered<SwipeManager> registered;

void ClearFlags() {
  for (PerRun<bool>* flag : {&SwipeManager::tap, &SwipeManager::swipeLeft, &SwipeManager::swipeRight,
                             &SwipeManager::swipeUp, &SwipeManager::swipeDown})
    **flag = false;
}

}  // namespace

void SwipeManager::Describe(Schema<SwipeManager>& schema) {
  schema.Fields<&SwipeManager::isDraging, &SwipeManager::startTouch>();
}

void SwipeManager::OnFrame(float) {
  ClearFlags();
  const std::vector<Touch>& touches = Input::Touches();
  if (!touches.empty()) {
    const Touch& first = touches.front();
    if (first.began) {
      *tap = true;
      isDraging = true;
      startTouch = first.position;
    } else if (first.ended) {
      Reset();
    }
  }
  // The mouse is a touch here, so a held button has been seen above.
  swipeDelta = isDraging && !touches.empty() ? touches.front().position - startTouch : Vec2(0);
  if (glm::length(swipeDelta) <= kSwipeLength) return;
  // The longer axis decides: (-80, 30) is a swipe to the left. A tie counts as vertical.
  if (std::abs(swipeDelta.x) > std::abs(swipeDelta.y)) {
    *(swipeDelta.x < 0 ? swipeLeft : swipeRight) = true;
  } else {
    *(swipeDelta.y < 0 ? swipeDown : swipeUp) = true;
  }
  // Ends the drag, so the same finger gives no second swipe until a new touch begins.
  Reset();
}

// Once disabled, OnFrame no longer clears them.
void SwipeManager::OnDisable() { ClearFlags(); }

void SwipeManager::Reset() {
  isDraging = false;
  startTouch = Vec2(0);
}

}  // namespace game::OmraTeam::Minigames::Karting
