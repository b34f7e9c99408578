/*
 * Small text helpers that share no state. Trim and Split copy no characters: their pieces are
 * views into the caller's text, which has to outlive them. Suggestion ranks the known names by
 * EditDistance and offers the nearest if it is near enough.
 */
#include "engine/base/text/text.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include <fmt/format.h>

namespace engine {
namespace {

std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : a) {
    std::size_t diagonal = row[0]++;
    for (std::size_t i = 1; i < row.size(); ++i) {
      const std::size_t replaced = diagonal + (letter != b[i - 1]);
      // Before the exchange row[i] still counts for the previous letter of a, while row[i - 1]
      // already counts for this one. The old row[i] is the diagonal of the next column.
      diagonal = std::exchange(row[i], std::min({replaced, row[i] + 1, row[i - 1] + 1}));
    }
  }
  return row.back();
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  // What follows the last separator is a piece too, so an empty text gives one empty piece.
  pieces.push_back(text);
  return pieces;
}

bool MatchesGlob(std::string_view glob, std::string_view text) {
  if (glob.empty()) return text.empty();
  // The star either ends here or takes one more character and stays in the glob.
  if (glob[0] == '*') return MatchesGlob(glob.substr(1), text) || (!text.empty() && MatchesGlob(glob, text.substr(1)));
  return !text.empty() && (glob[0] == '?' || glob[0] == text[0]) && MatchesGlob(glob.substr(1), text.substr(1));
}

std::string Suggestion(std::string_view wrong, const std::vector<std::string_view>& known) {
  const auto distance = [&](std::string_view name) { return EditDistance(wrong, name); };
  const auto closest = std::ranges::min_element(known, {}, distance);
  // The limit grows with the length of the wrong word: 1 edit for 3 letters, 2 for 4, 3 for 8.
  if (closest == known.end() || distance(*closest) > 1 + wrong.size() / 4) return "";
  return fmt::format(" (did you mean '{}'?)", *closest);
}

}  // namespace engine
