#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace providers {

/// A file of JSON lines in the data folder. Once it is full it becomes NAME.old, in place of the last such file.
class Journal {
 public:
  static constexpr std::uintmax_t kMaxBytes = 512 * 1024;

  explicit Journal(std::string fileName) : fileName_(std::move(fileName)) {}

  /// Only between these two is anything written.
  void Open();
  void Close() { file_.close(); }

  void Write(const std::string& type, const nlohmann::ordered_json& details);

 private:
  std::string fileName_;
  std::filesystem::path path_;
  std::ofstream file_;
};

}  // namespace providers
