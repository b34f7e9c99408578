#pragma once

namespace game {

/// The charge of anything that fills while the child stands on it, and drains when the child steps off.
class PadCharge {
 public:
  /// A full one stays as it is.
  void Fill() { direction_ = completed_ ? direction_ : 1; }
  void Drain();
  void Reset() { *this = {}; }

  /// `step` is the frame's time times the pad's speed. True in the frame in which it becomes full.
  bool Advance(float step);

  float Amount() const { return amount_; }
  bool IsCompleted() const { return completed_; }

 private:
  float amount_ = 0;
  int direction_ = 0;
  bool completed_ = false;
};

}  // namespace game
