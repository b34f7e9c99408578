/*
 * Moves a charge between 0 and 1 and reports the moment it fills.
 */
#include "game/player/pads/pad_charge.h"

#include "game/core/prelude.h"

namespace game {

void PadCharge::Drain() {
  completed_ = false;
  direction_ = -1;
}

bool PadCharge::Advance(float step) {
  if (completed_ || direction_ == 0) return false;
  amount_ = Clamp01(amount_ + direction_ * Clamp01(step));
  // Ends the drain at exactly 0, and idle.
  if (direction_ < 0 && amount_ <= 0.01f) Reset();
  if (direction_ <= 0 || amount_ < 1) return false;
  direction_ = 0;
  return completed_ = true;
}

}  // namespace game
