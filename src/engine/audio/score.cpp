/*
 * Turns a line of text into notes placed on a running count of beats. Read takes it word by word,
 * and KeyOf turns a note's name or number into a MIDI key.
 */
#include "engine/audio/score.h"

#include <sstream>

#include "engine/base/text/text.h"

namespace engine {
namespace {

std::optional<int> KeyOf(std::string_view name) {
  if (const auto number = ParseNumber<int>(name)) return number;
  const std::size_t step =
      name.empty() || name[0] == ' ' ? std::string_view::npos : std::string_view("C D EF G A B").find(name[0]);
  if (step == std::string_view::npos || name.size() < 2) return std::nullopt;
  const int shift = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
  const auto octave = ParseNumber<std::int8_t>(name.substr(shift == 0 ? 1 : 2));
  // The letter's place in the string is its semitone above C: C4 gives 12 * 5 + 0 = 60, and Bb3
  // gives 12 * 4 + 11 - 1 = 58.
  return octave ? std::optional<int>(12 * (*octave + 1) + step + shift) : std::nullopt;
}

}  // namespace

void Score::Read(const Node& node, ReadContext) {
  float each = 1;
  std::istringstream words(node.Text());
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    const bool accent = std::erase(word, '!') > 0;
    const std::vector<std::string_view> halves = Split(word, ':');
    // A length that cannot be read becomes 0 and fails below.
    if (halves.size() > 1) each = ParseNumber<float>(halves[1]).value_or(0);
    if (each <= 0) node.Fail("'{}' has no length in beats", word);
    for (const std::string_view name : Split(halves[0], '+')) {
      if (name == "_") continue;
      const std::optional<int> key = KeyOf(name);
      if (!key || *key < 0 || *key > 127) node.Fail("'{}' is no note", name);
      notes.push_back({beats, each, *key, accent});
    }
    beats += each;
  }
}

}  // namespace engine
