#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace support {

inline const std::string kGameProgram = BUILD_FOLDER "/pipkin";
inline const std::string kDriveProgram = BUILD_FOLDER "/pipkin-drive";

/// Asks every few milliseconds, and gives up after `seconds`.
bool Eventually(const std::function<bool()>& condition, double seconds = 60);

std::string ReadFile(const std::filesystem::path& file);

/// Creates the folders on the way too.
void WriteFile(const std::filesystem::path& file, const std::string& text);

/// A running program, with a home folder of its own and no display unless it is given one. It is killed at the latest
/// when this dies.
class Process {
 public:
  using Environment = std::map<std::string, std::string>;

  explicit Process(const std::vector<std::string>& command, const Environment& environment = {});
  ~Process();

  void Signal(int signal) const;

  /// The exit code, or 128 plus the signal that ended it.
  int Wait();

  /// Standard output and standard error so far.
  std::string Output() const { return ReadFile(home_ / "output"); }

 private:
  TempFolder home_;
  int id_;
};

/// An X server that shows nothing.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

  /// The value for DISPLAY.
  const std::string& Name() const { return name_; }

 private:
  Process server_;
  std::string name_;
};

}  // namespace support
