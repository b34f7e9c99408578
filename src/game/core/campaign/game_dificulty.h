#pragma once

namespace game {

/// Scales the enemies' speeds and ranges by the saved difficulty.
class GameDificulty {
 public:
  static const GameDificulty& Instance();

  /// `maxValue` caps only a value that has been scaled up.
  float DifficultyValue(float curValue, float maxValue) const;
};

}  // namespace game
