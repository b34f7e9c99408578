#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/base/clock.h"
#include "engine/base/math/math.h"

namespace engine {

class ContentLibrary;

/// One run of the app, from launch to quit. Only one exists at a time, and everything static dies with it.
class Run {
 public:
  struct Options {
    std::uint64_t seed = 0;
    glm::ivec2 windowPixels{540, 960};
    UtcTime launchTime;
    std::filesystem::path dataFolder;    ///< Without one nothing is saved.
    std::filesystem::path settingsFile;  ///< The user's own, which need not exist.
  };

  /// `content` must outlive the run. Throws if the data folder, the settings or the layers cannot be used.
  Run(ContentLibrary& content, const Options& options);
  Run(const Run&) = delete;

  /// Quits in order.
  ~Run();

  /// Loads the scenes that are due and runs a frame. In the background only real time passes.
  void Frame(double realSeconds);

  void SetInBackground(bool inBackground);

  /// The window is still on show, but the player has turned to something else.
  void LoseFocus();

  /// Makes the end of this run like the death of the process: nobody is told, and nothing more is saved.
  void Abandon();

 private:
  /// Also cleans up after a launch that failed half-way.
  struct Statics {
    ~Statics();
  } statics_;
};

}  // namespace engine
