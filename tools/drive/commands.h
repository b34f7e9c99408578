#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace drive {

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// `#` starts a comment, and double quotes keep spaces.
std::vector<std::string> SplitWords(const std::string& line);

/// One command being carried out. `words` are those after the command's name, and fit its usage.
struct Call {
  Driver& driver;
  std::vector<std::string> words;
  Json& answer;

  /// `fallback` stands in for an optional word that is left out.
  double Number(std::size_t index, double fallback = 0) const;
  double Seconds(std::size_t index, double fallback = Driver::kDefaultTimeout) const;
};

/// Registers commands. Each file of commands has one of these.
struct Commands {
  struct Command {
    /// The name in lower case, then the words: `VALUE`, `[OPTIONAL]`, `MANY...` or `one|of|these`.
    std::string_view usage;
    void (*run)(Call& call);
  };

  Commands(std::initializer_list<Command> commands);

  static void Run(Driver& driver, const std::vector<std::string>& words, Json& answer);
};

}  // namespace drive
