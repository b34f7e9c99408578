/*
 * Settles where the game finds its files, reads the values of its command line, tunes the
 * allocator and installs the local services. The content and baked folders depend on one question,
 * whether an installed share folder lies beside the program; if not, paths compiled into the
 * program are used.
 */
#include "app/app.h"

#include <malloc.h>

#include "engine/base/text/text.h"
#include "engine/device/folders.h"
#include "providers/local/local_ads.h"
#include "providers/local/local_analytics.h"
#include "providers/local/local_attribution.h"
#include "providers/local/local_consent.h"
#include "providers/local/local_notifications.h"

namespace app {

namespace {

/// What an installed game reads, beside its program; empty for a game run from its build folder.
std::filesystem::path InstalledShare() {
  // A program in /usr/bin looks in /usr/share/pipkin.
  const std::filesystem::path share = engine::ProgramFolder().parent_path() / "share" / "pipkin";
  // The content folder alone decides, and BakedFolder relies on the same answer, so an
  // installation needs both folders.
  return std::filesystem::is_directory(share / "content") ? share : std::filesystem::path();
}

}  // namespace

std::vector<std::filesystem::path> ContentFolders() {
  const std::filesystem::path share = InstalledShare();
  std::vector<std::filesystem::path> folders{share.empty() ? std::filesystem::path(CONTENT_FOLDER) : share / "content"};
  // The variable's value is taken whole as one path, not split into a list.
  if (const char* extra = std::getenv("PIPKIN_EXTRA_CONTENT")) folders.emplace_back(extra);
  return folders;
}

std::filesystem::path BakedFolder() {
  const std::filesystem::path share = InstalledShare();
  return share.empty() ? std::filesystem::path(BAKED_FOLDER) : share / "baked";
}

std::filesystem::path DefaultDataFolder() { return engine::UserDataFolder("pipkin"); }

std::filesystem::path UserSettingsFile() { return engine::UserConfigFolder("pipkin") / "settings.yaml"; }

glm::ivec2 ParseSize(const std::string& text) {
  constexpr int kLargest = 8192;
  const std::vector<std::string_view> sides = engine::Split(text, 'x');
  // Text that is no number becomes 0, which the range check below rejects along with real zeros.
  const glm::ivec2 size(engine::ParseNumber<int>(sides.front()).value_or(0),
                        engine::ParseNumber<int>(sides.back()).value_or(0));
  // Clamping changes a size just when a side is out of range: 0x960 becomes 1x960 and so differs.
  // The count is checked too, since "540" alone would serve as both front and back, and
  // "540x2x960" would lose its middle.
  if (sides.size() != 2 || size != glm::clamp(size, 1, kLargest)) {
    throw std::invalid_argument(fmt::format("'{}' is no size: write it as 540x960, at most {} a side", text, kLargest));
  }
  return size;
}

std::optional<engine::Quality> ParseQuality(const std::string& text) {
  if (text == "fast") return engine::Quality::Fast;
  if (text == "full") return engine::Quality::Full;
  return std::nullopt;
}

void KeepHeapLean() {
  constexpr int kLargeBlock = 256 * 1024;
  // Fixing one threshold fixes both; a frame's passing needs of some megabytes would be handed back and refaulted.
  constexpr int kKeptOnTop = 8 * 1024 * 1024;
  // Blocks from 256 KB up get mappings of their own, which are unmapped when freed. Smaller ones
  // share the heap, which keeps up to 8 MB free at its top.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kKeptOnTop);
}

// Needs a run to exist, so App calls it in its constructor's body, once its run is made. Each
// service takes ownership of its provider.
void UseLocalProviders() {
  using namespace providers;
  Ads::Use(std::make_unique<LocalAds>());
  Consent::Use(std::make_unique<LocalConsent>());
  Analytics::Use(std::make_unique<LocalAnalytics>());
  AppAnalytics::Use(std::make_unique<LocalAppAnalytics>());
  Attribution::Use(std::make_unique<LocalAttribution>());
  RevenueAttribution::Use(std::make_unique<LocalRevenueAttribution>());
  Notifications::Use(std::make_unique<LocalNotifications>());
}

}  // namespace app
