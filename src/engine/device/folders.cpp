/*
 * Finds the user's and the program's folders from the environment and `/proc`, and holds an
 * exclusive `flock` on a data folder for as long as a `DataFolderLock` lives.
 */
#include "engine/device/folders.h"

#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

std::filesystem::path XdgFolder(const char* variable, const char* underHome) {
  const char* chosen = std::getenv(variable);
  // Only an absolute path counts: with XDG_DATA_HOME set to `data`, the result is still
  // `.local/share` under HOME.
  if (chosen && chosen[0] == '/') return chosen;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / underHome;
}

}  // namespace

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::filesystem::path UserDataFolder(const std::string& app) {
  return XdgFolder("XDG_DATA_HOME", ".local/share") / app;
}

std::filesystem::path UserConfigFolder(const std::string& app) { return XdgFolder("XDG_CONFIG_HOME", ".config") / app; }

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  create_directories(folder, error);
  // The folder itself is locked: that needs no room on a full disk, and leaves nothing behind.
  descriptor_ =
      error || access(folder.c_str(), W_OK | X_OK) != 0 ? -1 : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) {
    throw std::runtime_error(fmt::format("the data folder {} cannot be written: {}", folder.string(),
                                         error ? error.message() : std::strerror(errno)));
  }
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when a constructor throws, so the descriptor is closed here.
    close(descriptor_);
    throw std::runtime_error(fmt::format("another copy of the game is already running on {}", folder.string()));
  }
}

// The lock belongs to the open descriptor, so closing it is also what releases the folder.
DataFolderLock::~DataFolderLock() { close(descriptor_); }

}  // namespace engine
