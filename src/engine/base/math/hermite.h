#pragma once

namespace engine {

/// The cubic from one value to another that leaves and arrives with those slopes, at `t` in 0..1.
template <class T>
T Hermite(const T& from, const T& fromSlope, const T& to, const T& toSlope, float t) {
  return from + (to - from) * (t * t * (3 - 2 * t)) + (fromSlope * (1 - t) - toSlope * t) * (t * (1 - t));
}

/// The slope at a key, from those of the lines to its neighbours, with which a curve never overshoots.
inline float SlopeBetween(float before, float after) {
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace engine
