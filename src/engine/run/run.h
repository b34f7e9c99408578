#pragma once

#include <cstdint>

#include "engine/base/clock.h"
#include "engine/base/math.h"

namespace engine {

class ContentLibrary;

/// One run of the app, from launch to quit. Only one exists at a time, and everything static dies with it.
class Run {
 public:
  struct Options {
    std::uint64_t seed = 0;
    glm::ivec2 windowPixels{540, 960};
    UtcTime launchTime;
  };

  /// `content` must outlive the run.
  Run(ContentLibrary& content, const Options& options);
  Run(const Run&) = delete;

  /// Quits in order.
  ~Run();

  /// Loads the scenes that are due and runs a frame. In the background only real time passes.
  void Frame(double realSeconds);

  void SetInBackground(bool inBackground);

 private:
  /// Also cleans up after a launch that failed half-way.
  struct Statics {
    ~Statics();
  } statics_;
};

}  // namespace engine
