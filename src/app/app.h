#pragma once

#include <filesystem>
#include <string>

#include "engine/content/library.h"
#include "engine/render/graphics.h"
#include "engine/run/run.h"

namespace app {

/// The shipped content, and then the folder that PIPKIN_EXTRA_CONTENT names, if it is set.
std::vector<std::filesystem::path> ContentFolders();

/// What the build has made of the content.
std::filesystem::path BakedFolder();

std::filesystem::path DefaultDataFolder();
std::filesystem::path UserSettingsFile();

/// Reads "540x960", or throws.
glm::ivec2 ParseSize(const std::string& text);

/// Reads "fast" or "full". Anything else leaves the choice to the engine.
std::optional<engine::Quality> ParseQuality(const std::string& text);

/// Hands large blocks back to the system as soon as they are freed. The allocator would otherwise raise that threshold
/// to the largest block freed so far, up to 32 MB, and keep on its heap what loading and painting needed only once.
/// Call it first in main.
void KeepHeapLean();

/// Chooses the outside services for the run that has just begun.
void UseLocalProviders();

/// The game, wired up for one run. Both `pipkin` and `pipkin-drive` are a loop round one of these.
class App {
 public:
  static constexpr const char* kFirstScene = "Intro";

  App(engine::ContentLibrary& content, const engine::Run::Options& options) : run_(content, options) {
    UseLocalProviders();
  }

  engine::Run& Run() { return run_; }

 private:
  engine::Run run_;
};

}  // namespace app
