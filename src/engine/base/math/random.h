#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/math/math.h"

namespace engine {

/// Seeded chance, the same on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  /// For everything that can change how the game goes.
  static Random& Game();

  /// For what is only seen or heard, so that drawing or not drawing never changes a run.
  static Random& Effects();

  static void SeedRun(std::uint64_t seed);

  /// In 0..1, below 1.
  float Value();
  float Range(float min, float max) { return min + (max - min) * Value(); }

  /// From `min` up to but not including `end`; `min` if there is no such number.
  int Range(int min, int end);

  bool Chance(float probability) { return Value() < probability; }
  Vec2 InsideUnitCircle();
  Vec3 OnUnitSphere();
  Vec3 InsideUnitSphere();

  /// Throws if there is nothing to pick.
  template <class List>
  const auto& Pick(const List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
  }

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace engine
