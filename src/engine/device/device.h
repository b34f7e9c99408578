#pragma once

#include <string>

namespace engine {

enum class Haptic { Soft, Light, Medium, Heavy };

/// The rest of what the machine offers. Whatever it lacks is silently left out.
class Device {
 public:
  /// Until this is called nothing reaches the machine: links are only logged, and the network counts as there.
  static void UseRealMachine();

  static void Vibrate(Haptic haptic);

  /// In the user's browser or store.
  static void OpenLink(const std::string& address);

  static bool IsNetworkReachable();
  static void SimulateNetwork(bool reachable);
};

}  // namespace engine
