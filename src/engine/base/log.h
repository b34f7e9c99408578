#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace engine {

/// The log. Any thread may write. An error means a bug or broken content: every test fails on one.
class Log {
 public:
  enum class Level { Info, Warning, Error };

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  static void Write(Level level, const std::string& text);

  /// From now on, warnings and errors also go to standard error.
  static void ToConsole();

  /// From now on, everything also goes to a file of limited size.
  static void ToFile(const std::filesystem::path& file);
};

/// Keeps what is logged while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines() const;
  std::vector<std::string> Errors() const;

  /// The errors so far, which are then forgotten.
  std::vector<std::string> TakeErrors();

 private:
  friend class Log;

  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
};

}  // namespace engine
