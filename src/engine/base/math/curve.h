#pragma once

#include <vector>

#include "engine/base/math/math.h"

namespace engine {

/// A smooth function through (time, value) keys that never overshoots them, and is level beyond the first and last.
class Curve {
 public:
  Curve() = default;

  /// The keys' times must rise.
  explicit Curve(std::vector<Vec2> keys) : keys_(std::move(keys)) {}

  bool IsEmpty() const { return keys_.empty(); }
  const std::vector<Vec2>& Keys() const { return keys_; }

  /// 0 for an empty curve.
  float Evaluate(float time) const;

 private:
  float SlopeAt(std::size_t key) const;

  std::vector<Vec2> keys_;
};

}  // namespace engine
