#pragma once

#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "engine/device/window.h"

namespace drive {

using Json = nlohmann::ordered_json;

/// Plays the real game without a window, one command at a time (see docs/driver.md).
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  static constexpr double kDefaultTimeout = 30;

  struct Options {
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    glm::ivec2 size{540, 960};
    engine::Quality quality = engine::Quality::Full;
  };

  explicit Driver(Options options);
  ~Driver();

  /// Answers {"ok": true, ...} or {"ok": false, "error": ...}; null for a line without a command.
  Json Execute(const std::string& line);

  // The rest is for the commands, which fail by throwing.

  const Options& GetOptions() const { return options_; }
  engine::ContentLibrary& Content() { return content_; }

  bool IsRunning() const { return app_ != nullptr; }
  app::App& App();

  /// Starts the app with no scene loaded.
  void Launch();
  void Quit();

  /// Call it, during a run, before drawing. The unseen window that it opens the first time lasts over quit and launch.
  void NeedGraphics();

  void Frame();
  void Wait(double seconds);

  /// Runs frames until `done`, which is asked first. Fails after `timeout` seconds, naming `what` it waited for.
  void Until(const std::function<bool()>& done, double timeout, const std::string& what);

 private:
  Options options_;
  engine::ContentLibrary content_;
  std::optional<engine::Window> window_;  ///< Outlives the app, whose pictures live in its context.
  std::unique_ptr<app::App> app_;
};

}  // namespace drive
