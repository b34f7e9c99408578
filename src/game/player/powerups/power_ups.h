#pragma once

namespace game {

/// The kinds of power-up. The members' names, as they are spelled, are part of content names, saved keys and events.
enum class PowerUps {
  None = -1,
  Plunger,
  Box,
  Sprint,
  Hop,
  Roll,
  Banana,
  Lego,
  Hulk,
  Fart,
  Swim,
  Balloon,
  hoverboard,
  unicorn
};

inline bool IsDisguise(PowerUps power) { return power == PowerUps::Plunger || power == PowerUps::Box; }

/// What a floor pad asks for its power-up.
enum class PowerReward { Free, Video };

}  // namespace game
