/*
 * Keeps a typed key-value table in memory and stores it as one line of text entries, each made of
 * key, value and type name. The first access in a run loads the file through Loaded, and later
 * calls work on that table. Setters only change memory and mark it as changed; nothing reaches the
 * disk until Flush. Serialize and Deserialize define the format, with Write and Convert handling
 * single values.
 */
#include "game/services/crosspromotion/custom_player_prefs.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include "engine/device/preferences.h"
#include "game/services/crosspromotion/cp_log.h"

namespace game {
namespace {

// The spaces are part of the separators. Escape puts a backslash before ':' and ';', so a stored "
// ; " becomes " \; " and no longer matches.
constexpr std::string_view kEntrySeparator = " ; ";
constexpr std::string_view kPartSeparator = " : ";

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // Steps past the inserted text, so a replacement is not scanned again.
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
}

std::string ToLowerAscii(std::string text) {
  // Taken as unsigned char because tolower is undefined for negative values other than EOF.
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return text;
}

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    if (letter == ':' || letter == ';') escaped += '\\';
    escaped += letter;
  }
  return escaped;
}

std::string Unescape(std::string text) {
  ReplaceAll(text, "\\:", ":");
  ReplaceAll(text, "\\;", ";");
  return text;
}

// Gives at least one part, even for an empty text, which is why Deserialize handles that case
// before splitting.
std::vector<std::string> SplitAt(const std::string& text, std::string_view separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size()) {
    parts.push_back(text.substr(start, at - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

template <class T>
std::optional<T> Number(const std::string& text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up: "12x" fails, and so does a number too large for the type.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

/// Nothing when the text does not fit the type; a value-less entry for a type that is not known.
std::optional<CustomPlayerPrefs::Value> Convert(const std::string& text, const std::string& type) {
  // These type names are part of the file format and must match the ones Write produces.
  if (type == "System.String") return text;
  if (type == "System.Int32") return Number<int>(text);
  if (type == "System.Single") return Number<float>(text);
  if (type == "System.Boolean") {
    const std::string lower = ToLowerAscii(text);
    if (lower == "true" || lower == "false") return lower == "true";
    return std::nullopt;
  }
  OTLogger::LogError("Unsupported type: " + type);
  return CustomPlayerPrefs::Value{};
}

struct Written {
  std::string text;
  std::string type;
};

Written Write(const CustomPlayerPrefs::Value& value) {
  struct {
    // A value-less entry is written as an empty string, so after a Flush and a reload it comes
    // back as a string.
    Written operator()(std::monostate) const { return {"", "System.String"}; }
    Written operator()(const std::string& text) const { return {text, "System.String"}; }
    Written operator()(int number) const { return {std::to_string(number), "System.Int32"}; }
    Written operator()(float number) const { return {fmt::format("{}", number), "System.Single"}; }
    // Needs its own overload: without it a bool would be promoted to int and stored as
    // System.Int32.
    Written operator()(bool flag) const { return {flag ? "True" : "False", "System.Boolean"}; }
  } visitor;
  return std::visit(visitor, value);
}

}  // namespace

std::string CustomPlayerPrefs::Serialize(const std::map<std::string, Value>& table) {
  std::string text;
  for (const auto& [key, value] : table) {
    if (!text.empty()) text += kEntrySeparator;
    const Written written = Write(value);
    // The type is one of Write's fixed names and needs no escaping. Key "a:b" with the number 7
    // gives "a\:b : 7 : System.Int32".
    text += fmt::format("{}{}{}{}{}", Escape(key), kPartSeparator, Escape(written.text), kPartSeparator, written.type);
  }
  return text;
}

std::map<std::string, CustomPlayerPrefs::Value> CustomPlayerPrefs::Deserialize(const std::string& text) {
  std::map<std::string, Value> table;
  if (text.empty()) return table;
  for (const std::string& entry : SplitAt(text, kEntrySeparator)) {
    const std::vector<std::string> parts = SplitAt(entry, kPartSeparator);
    // Extra parts are only reported; the entry is still read from its first three.
    if (parts.size() > 3) OTLogger::LogWarning(fmt::format("an entry has {} parts", parts.size()));
    // Too few parts lead to an empty key, which is skipped below just like a key that is really
    // empty.
    const std::string key = parts.size() >= 3 ? Unescape(parts[0]) : "";
    const std::optional<Value> value = key.empty() ? std::nullopt : Convert(Unescape(parts[1]), parts[2]);
    // With a repeated key the first entry stays, and the later one is reported as damaged.
    if (!value || !table.emplace(key, *value).second) {
      OTLogger::LogWarning("a damaged entry is skipped: " + entry.substr(0, 80));
    }
  }
  return table;
}

PerRun<std::optional<CustomPlayerPrefs::Table>> CustomPlayerPrefs::table_;

std::filesystem::path CustomPlayerPrefs::FilePath() {
  const std::filesystem::path& folder = Preferences::Current().Folder();
  // Without a preferences folder the path is empty: Loaded then starts with an empty table and
  // Flush writes nothing.
  return folder.empty() ? std::filesystem::path() : folder / kFileName;
}

CustomPlayerPrefs::Table& CustomPlayerPrefs::Loaded() {
  if (*table_) return **table_;  // NOLINT(bugprone-unchecked-optional-access): checked on the left
  // The table is created before the file is looked for, so a missing file gives an empty table and
  // is not looked for again at the next call.
  Table& table = table_->emplace();
  const std::filesystem::path file = FilePath();
  if (std::error_code error; !file.empty() && std::filesystem::exists(file, error)) {
    std::ifstream in(file, std::ios::binary);
    table.entries = Deserialize(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  return table;
}

bool CustomPlayerPrefs::HasKey(const std::string& key) { return Loaded().entries.contains(key); }

void CustomPlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Loaded().entries[key] = value;
  Loaded().changed = true;
}

void CustomPlayerPrefs::SetInt(const std::string& key, int value) {
  Loaded().entries[key] = value;
  Loaded().changed = true;
}

void CustomPlayerPrefs::SetBool(const std::string& key, bool value) {
  Loaded().entries[key] = value;
  Loaded().changed = true;
}

std::optional<std::string> CustomPlayerPrefs::GetString(const std::string& key) {
  const auto found = Loaded().entries.find(key);
  if (found == Loaded().entries.end()) return std::nullopt;
  // Other types come back as their file text: the number 5 as "5", true as "True", a value-less
  // entry as "".
  return Write(found->second).text;
}

int CustomPlayerPrefs::GetInt(const std::string& key) {
  const auto found = Loaded().entries.find(key);
  const int* number = found == Loaded().entries.end() ? nullptr : std::get_if<int>(&found->second);
  return number ? *number : 0;
}

bool CustomPlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
  const auto found = Loaded().entries.find(key);
  if (found == Loaded().entries.end()) {
    // Goes through SetBool, so merely asking for a missing key marks the table as changed.
    SetBool(key, defaultValue);
    return defaultValue;
  }
  const bool* flag = std::get_if<bool>(&found->second);
  // An entry of another type yields the default but is left as it is.
  return flag ? *flag : defaultValue;
}

// The new text goes beside the old file and then takes its place, so that the file is never half written.
void CustomPlayerPrefs::Flush() {
  if (!Loaded().changed) return;
  const std::filesystem::path file = FilePath();
  if (file.empty()) return;
  // The same folder as the target, so the rename need not move data between file systems.
  const std::filesystem::path part = file.string() + ".part";
  std::ofstream out(part, std::ios::binary | std::ios::trunc);
  const std::string text = Serialize(Loaded().entries);
  std::error_code error;
  // Closing pushes out the buffered bytes, and the stream is tested again after it. A write that
  // fails only then, as on a full disk, still leaves the old file in place.
  if (!out.write(text.data(), text.size()) || !(out.close(), out)) {
    std::filesystem::remove(part, error);
    return Log::Warning("'{}' cannot be written", file.string());
  }
  std::filesystem::rename(part, file, error);
  if (error) Log::Warning("'{}' cannot be replaced: {}", file.string(), error.message());
}

}  // namespace game
