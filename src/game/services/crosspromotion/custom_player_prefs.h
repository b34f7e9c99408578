#pragma once

#include <variant>

#include "game/core/prelude.h"

namespace game {

/// The promotions' own small store beside the save file: pictures of promoted games and the cards that were clicked.
/// It is read once a run, and written whole, by Flush, once anything has changed.
class CustomPlayerPrefs {
 public:
  /// An entry whose type was not understood has no value.
  using Value = std::variant<std::monostate, std::string, int, float, bool>;

  static constexpr const char* kFileName = "CustomCrossPromotionData.data";

  static bool HasKey(const std::string& key);
  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value);
  static void SetBool(const std::string& key, bool value);

  /// Nothing for a missing key.
  static std::optional<std::string> GetString(const std::string& key);
  /// 0 for a missing key, or one of another type.
  static int GetInt(const std::string& key);
  /// A missing key is added with `defaultValue`.
  static bool GetBool(const std::string& key, bool defaultValue);

  static void Flush();

  /// The file's text for a table, and back. Reading skips entries that are damaged, and keeps the rest.
  static std::string Serialize(const std::map<std::string, Value>& table);
  static std::map<std::string, Value> Deserialize(const std::string& text);

 private:
  struct Table {
    std::map<std::string, Value> entries;
    bool changed = false;
  };

  static Table& Loaded();
  static std::filesystem::path FilePath();

  static PerRun<std::optional<Table>> table_;  // Defined in the .cpp, once the defaults of Table are known.
};

}  // namespace game
