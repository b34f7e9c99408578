#pragma once

#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "engine/base/log.h"
#include "engine/device/window.h"
#include "providers/local/local_ads.h"
#include "providers/local/local_consent.h"

namespace drive {

using Json = nlohmann::ordered_json;

/// Plays the real game without a window, one command at a time (see docs/driver.md).
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  static constexpr double kDefaultTimeout = 30;

  struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;
    std::uint64_t seed = 1;
    glm::ivec2 size{540, 960};
    engine::Quality quality = engine::Quality::Full;
  };

  /// The world around the app, which lasts over quit and launch.
  struct World {
    engine::UtcTime clockSetTo = std::chrono::sys_days(std::chrono::year(2027) / 3 / 1) + std::chrono::hours(9);
    long framesSinceClockSet = 0;
    bool network = true;
    bool focus = true;
    providers::LocalAds::Stock ads = providers::LocalAds::Stock::All;
    providers::LocalConsent::Course consent = providers::LocalConsent::Course::Accept;
    providers::Properties remote;

    engine::UtcTime Now() const { return clockSetTo + std::chrono::milliseconds(framesSinceClockSet * 1000 / 60); }
  };

  /// The design events since the last launch.
  struct DesignEvents {
    std::vector<std::string> sent;
    std::size_t afterLastMatch = 0;
  };

  explicit Driver(Options options);
  ~Driver();

  /// Answers {"ok": true, ...} or {"ok": false, "error": ...}; null for a line without a command.
  Json Execute(const std::string& line);

  // The rest is for the commands, which fail by throwing.

  const Options& GetOptions() const { return options_; }
  engine::ContentLibrary& Content() { return content_; }

  World& GetWorld() { return world_; }

  /// Tells the app, if it runs, how the world is now.
  void ApplyWorld();

  /// What has been logged since the last launch.
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): made with the driver and on each launch
  const engine::LogCapture& Logged() const { return *log_; }

  DesignEvents& Events() { return events_; }

  bool IsRunning() const { return app_ != nullptr; }
  app::App& App();

  /// Starts the app with no scene loaded.
  void Launch();
  void Quit();

  /// Call it, during a run, before drawing. The unseen window that it opens the first time lasts over quit and launch.
  void NeedGraphics();

  /// While the app is not running, or is in the background, only the clock moves.
  void Frame();
  void Wait(double seconds);

  /// Runs frames until `done`, which is asked first. Fails after `timeout` seconds, naming `what` it waited for.
  void Until(const std::function<bool()>& done, double timeout, const std::string& what);

 private:
  Options options_;
  World world_;
  DesignEvents events_;
  std::optional<engine::LogCapture> log_{std::in_place};
  engine::ContentLibrary content_;
  std::optional<engine::Window> window_;  ///< Outlives the app, whose pictures live in its context.
  std::unique_ptr<app::App> app_;
};

}  // namespace drive
