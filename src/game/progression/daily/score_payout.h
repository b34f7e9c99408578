#pragma once

namespace game {

/// Pays a score into the wallet a coin at a time. What is still owed is saved, so that neither leaving the scene nor
/// quitting loses any of it.
struct ScorePayout {
  static constexpr float kDelay = 1.2f;         ///< Before the first coin.
  static constexpr float kCoinSeconds = 0.01f;  ///< Between two coins.

  static void Pay(int coins);

  /// Goes on with what an earlier run left unpaid.
  static void PayWhatIsOwed();

  static int Owed();
  static bool IsPaying();
};

}  // namespace game
