/*
 * Turns a line into words and runs the registered command whose usage they fit. Commands objects
 * fill one shared list as they are constructed, and Run goes through it in that order, so the
 * first fitting usage wins.
 */
#include "drive/commands.h"

#include <algorithm>

#include "engine/base/text/text.h"

namespace drive {
namespace {

// Made on first use, so that static Commands objects in other files can register in whatever order
// they are initialised.
std::vector<Commands::Command>& AllCommands() {
  static std::vector<Commands::Command> commands;
  return commands;
}

bool IsName(std::string_view word) { return std::islower(word[0]) && word.find('|') == std::string_view::npos; }

// Compares word by word. When the words run out, only the next usage word is checked for being
// optional, so optional ones belong at the end. `MANY...` takes all the rest but needs at least
// one; words in lower case must match one of their alternatives.
bool Fits(std::span<const std::string_view> usage, std::span<const std::string> words) {
  if (usage.empty()) return words.empty();
  if (words.empty()) return usage[0].starts_with('[');
  if (usage[0].ends_with("...")) return true;
  if (std::islower(usage[0][0]) && !std::ranges::count(engine::Split(usage[0], '|'), words[0])) return false;
  return Fits(usage.subspan(1), words.subspan(1));
}

}  // namespace

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  // A `#` counts only where a word would begin: `a#b` stays one word.
  for (std::string_view rest = engine::Trim(line); !rest.empty() && rest[0] != '#';) {
    const bool quoted = rest[0] == '"';
    // An unquoted word ends at the line's end at the latest, so npos can only mean a missing
    // quote.
    const std::size_t end = quoted ? rest.find('"', 1) : std::min(rest.find_first_of(" \t"), rest.size());
    if (end == std::string_view::npos) Fail("a quote is not closed");
    words.emplace_back(rest.substr(quoted, end - quoted));
    rest = engine::Trim(rest.substr(end + quoted));
  }
  return words;
}

double Call::Number(std::size_t index, double fallback) const {
  if (index >= words.size()) return fallback;
  const std::optional<double> number = engine::ParseNumber<double>(words[index]);
  if (!number) Fail("'{}' is not a number", words[index]);
  return *number;
}

double Call::Seconds(std::size_t index, double fallback) const {
  const double seconds = Number(index, fallback);
  if (seconds < 0) Fail("a time cannot be negative");
  return seconds;
}

Commands::Commands(std::initializer_list<Command> commands) { AllCommands().insert(AllCommands().end(), commands); }

// `words` must not be empty; Driver::Execute answers such lines itself.
void Commands::Run(Driver& driver, const std::vector<std::string>& words, Json& answer) {
  std::vector<std::string_view> usages;
  for (const Command& command : AllCommands()) {
    const std::vector<std::string_view> usage = engine::Split(command.usage, ' ');
    if (usage[0] != words[0]) continue;
    if (Fits(usage, words)) {
      // Drops the leading name words: for "until button OPERATION [SECONDS]" the call's first word
      // is the operation.
      Call call{
          driver, {words.begin() + (std::ranges::find_if_not(usage, IsName) - usage.begin()), words.end()}, answer};
      return command.run(call);
    }
    usages.push_back(command.usage);
  }
  if (usages.empty()) Fail("unknown command '{}'", words[0]);
  Fail("usage: {}", fmt::join(usages, ", or "));
}

}  // namespace drive
