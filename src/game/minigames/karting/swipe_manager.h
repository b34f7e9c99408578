#pragma once

#include "game/core/prelude.h"

namespace game::OmraTeam::Minigames::Karting {

/// Turns a drag into one swipe. Each flag holds for the one frame in which it is set.
class SwipeManager : public Component {
 public:
  static void Describe(Schema<SwipeManager>& schema);

  static inline PerRun<bool> tap;
  static inline PerRun<bool> swipeLeft;
  static inline PerRun<bool> swipeRight;
  static inline PerRun<bool> swipeUp;
  static inline PerRun<bool> swipeDown;

  bool isDraging = false;
  Vec2 startTouch{0};
  Vec2 swipeDelta{0};

  static constexpr float kSwipeLength = 75;

 private:
  void OnFrame(float dt) override;
  void OnDisable() override;
  void Reset();
};

}  // namespace game::OmraTeam::Minigames::Karting
