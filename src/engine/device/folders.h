#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The user's folders for an app, by the XDG rules. Neither is created here.
std::filesystem::path UserDataFolder(const std::string& app);
std::filesystem::path UserConfigFolder(const std::string& app);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// Has a data folder to itself while it lives. The claim ends with the process, however that ends.
class DataFolderLock {
 public:
  /// Creates the folder. Throws, with a message for the user, if it cannot be written or is in use.
  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int descriptor_;
};

}  // namespace engine
