/*
 * Offers vibration, links and a network check, each of which asks `realMachine` first. Until that
 * flag is set, vibration does nothing, a link is only logged, and the network answer comes from
 * `simulatedNetwork`. Afterwards the calls go to SDL and to the system's list of interfaces.
 */
#include "engine/device/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/lifetime/per_run.h"
#include "engine/base/log.h"

namespace engine {
namespace {

/// The first haptic device that can rumble, if there is one.
class Rumbler {
 public:
  Rumbler() : started_(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    if (started_ && SDL_NumHaptics() > 0) haptic_ = SDL_HapticOpen(0);
    canRumble_ = haptic_ && SDL_HapticRumbleInit(haptic_) == 0;
  }

  // The device is closed before its subsystem, which is quit only if it was started here, since
  // SDL counts starts against quits.
  ~Rumbler() {
    if (haptic_) SDL_HapticClose(haptic_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  void Play(float strength, int milliseconds) {
    if (canRumble_) SDL_HapticRumblePlay(haptic_, strength, milliseconds);
  }

 private:
  bool started_;
  bool canRumble_;
  SDL_Haptic* haptic_ = nullptr;
};

PerRun<bool> realMachine;
PerRun<bool> simulatedNetwork{true};
PerRun<Rumbler> rumbler;

bool HasNetworkInterface() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    const bool hasAddress =
        each->ifa_addr && (each->ifa_addr->sa_family == AF_INET || each->ifa_addr->sa_family == AF_INET6);
    // Loopback runs even on a machine with no network. A match means an interface with an address,
    // not that a server answers.
    found |= hasAddress && (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return found;
}

}  // namespace

void Device::UseRealMachine() { *realMachine = true; }

void Device::Vibrate(Haptic haptic) {
  // Indexed by the value of `Haptic`, so the rows keep the order of the enum: Medium is 2 and
  // gives 0.6 for 40 ms.
  static constexpr std::pair<float, int> kPulses[] = {{0.2f, 40}, {0.35f, 20}, {0.6f, 40}, {1.0f, 80}};
  const auto [strength, milliseconds] = kPulses[static_cast<int>(haptic)];
  if (*realMachine) rumbler->Play(strength, milliseconds);
}

void Device::OpenLink(const std::string& address) {
  Log::Info("Link: {}", address);
  if (*realMachine && SDL_OpenURL(address.c_str()) != 0) Log::Warning("The link did not open: {}", SDL_GetError());
}

bool Device::IsNetworkReachable() { return *realMachine ? HasNetworkInterface() : *simulatedNetwork; }

void Device::SimulateNetwork(bool reachable) { *simulatedNetwork = reachable; }

}  // namespace engine
