#pragma once

#include <algorithm>
#include <climits>

namespace game {

/// The sum of two saved counts, held at the ends of int: a saved count is not checked, and may be anything.
inline int AddCounts(int a, int b) {
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

}  // namespace game
