#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>

namespace engine {

using SavedValue = std::variant<int, float, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;

/// The file is there and readable, but is not a whole save file.
class DamagedSaveError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// Both throw on failure. A write is one transaction: the file holds all the old values or all the new ones.
SavedValues ReadSaveFile(const std::filesystem::path& file);
void WriteSaveFile(const std::filesystem::path& file, const SavedValues& values);

/// Renames a damaged file to a name that is free, and gives that name.
std::filesystem::path SetAside(const std::filesystem::path& file);

}  // namespace engine
