/*
 * Finds the two keys around a time and blends between them with a cubic, whose slope at an inner
 * key comes from the lines on both sides of it.
 */
#include "engine/base/math/curve.h"

#include <algorithm>

#include "engine/base/math/hermite.h"

namespace engine {

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys_, time, {}, [](Vec2 key) { return key.x; });
  if (next == keys_.begin()) return keys_.front().y;
  if (next == keys_.end()) return keys_.back().y;

  // The key found is strictly later than `time` and the one before it is not, so with rising times
  // the division by `span.x` is never by zero. Hermite wants slopes per unit of `t`, hence each is
  // multiplied by `span.x`.
  const std::size_t index = next - keys_.begin() - 1;
  const Vec2 from = keys_[index], span = *next - from;
  const float t = (time - from.x) / span.x;
  return Hermite(from.y, SlopeAt(index) * span.x, next->y, SlopeAt(index + 1) * span.x, t);
}

float Curve::SlopeAt(std::size_t key) const {
  const auto slopeAfter = [&](std::size_t i) { return (keys_[i + 1].y - keys_[i].y) / (keys_[i + 1].x - keys_[i].x); };
  if (key == 0) return slopeAfter(0);
  if (key == keys_.size() - 1) return slopeAfter(key - 1);
  return SlopeBetween(slopeAfter(key - 1), slopeAfter(key));
}

}  // namespace engine
