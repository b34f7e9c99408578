#pragma once

#include "drive/fingers.h"

namespace drive {

/// Plays the minigames that a level embeds, by swipes and the stick, as a player would.
class RunPilot {
 public:
  RunPilot() = default;
  RunPilot(const RunPilot&) = delete;
  ~RunPilot();

  /// Call it before each frame. False while no run is going, and the level is the bot's again.
  bool Act();

 private:
  bool DriveKart();
  bool FlyPlane();
  bool BreakStatue();

  /// One swipe takes three frames: down, across, up. A tap is one that goes nowhere.
  void Swipe(engine::Vec2 way, engine::Vec2 from);
  bool IsSwiping() const { return swipeFrame_ > 0; }
  void GoOnSwiping();

  Thumb thumb_;
  engine::Vec2 swipeFrom_{0};
  engine::Vec2 swipeWay_{0};
  int swipeFrame_ = 0;
  int tapWait_ = 0;
};

}  // namespace drive
