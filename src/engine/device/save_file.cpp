/*
 * Reads and writes keyed values as one SQLite table. `Database` turns result codes into
 * exceptions, and tells a damaged file, which can be moved away with `SetAside`, from other
 * trouble such as a full disk. Reading checks the whole file before it takes any value, and
 * writing replaces all rows in one transaction. A `Statement` must be finalized before its
 * `Database` closes, so it is declared after it.
 */
#include "engine/device/save_file.h"

#include <cmath>
#include <memory>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

namespace engine {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Closing it rolls back whatever has not been committed.
class Database {
 public:
  Database(const std::filesystem::path& file, int flags) : file_(file) {
    sqlite3* opened = nullptr;
    // Reading opens for writing too, as SQLite may first have to roll back a journal left by a
    // write that broke off. Without the create flag a missing file is an error, not a new
    // database.
    const int result = sqlite3_open_v2(absolute(file).c_str(), &opened, SQLITE_OPEN_READWRITE | flags, nullptr);
    // SQLite usually gives a handle even when opening fails. Taking it before the check lets the
    // message be read from it, and gets it closed.
    handle_.reset(opened);
    Check(result);
  }

  void Execute(const char* sql) { Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr)); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
    return {statement, &sqlite3_finalize};
  }

  /// Whether it gave a row.
  bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

  [[noreturn]] void FailAsDamaged(std::string_view why) const {
    throw DamagedSaveError(fmt::format("{}: {}", file_.string(), why));
  }

 private:
  int Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const char* why = sqlite3_errmsg(handle_.get());
    // Our own SQL is sound, so a plain error means that the table is not what we wrote.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) FailAsDamaged(why);
    throw std::runtime_error(fmt::format("{}: {}", file_.string(), why));
  }

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, &sqlite3_close};
};

std::string TextAt(const Statement& row, int column) {
  // The text is asked for before its length, as this call may convert the value and so change its
  // size in bytes.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : "";
}

SavedValue ValueAt(const Statement& row, int column) {
  // The `value` column is declared without a type, so SQLite keeps the type that was bound: a
  // float 2 comes back as a float, not an int.
  switch (sqlite3_column_type(row.get(), column)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int(row.get(), column);
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row.get(), column));
    case SQLITE_NULL:  // SQLite's way to store not-a-number.
      return NAN;
    default:
      return TextAt(row, column);
  }
}

void Bind(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, float value) { sqlite3_bind_double(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  // SQLITE_STATIC means that SQLite makes no copy, so the text must stay in place until the insert
  // has been stepped.
  sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

}  // namespace

SavedValues ReadSaveFile(const std::filesystem::path& file) {
  Database database(file, 0);
  // The second column is the size that the file should have: 5 pages of 4096 bytes make 20480, so
  // a file of 18000 is cut short.
  const Statement check = database.Prepare(
      "SELECT integrity_check, page_count * page_size FROM pragma_integrity_check, pragma_page_count, "
      "pragma_page_size");
  if (!database.Step(check) || TextAt(check, 0) != "ok") database.FailAsDamaged("it fails its integrity check");
  // SQLite fills up a last page that was cut short with zeros, and may find nothing wrong with them.
  if (std::cmp_less(file_size(file), sqlite3_column_int64(check.get(), 1))) database.FailAsDamaged("it is cut short");

  SavedValues values;
  const Statement rows = database.Prepare("SELECT key, value FROM preferences");
  while (database.Step(rows)) values[TextAt(rows, 0)] = ValueAt(rows, 1);
  return values;
}

void WriteSaveFile(const std::filesystem::path& file, const SavedValues& values) {
  Database database(file, SQLITE_OPEN_CREATE);
  // Clearing the table drops the rows of keys that are no longer in `values`. An exception before
  // COMMIT brings the old rows back.
  database.Execute(
      "BEGIN; CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value); DELETE FROM preferences");
  const Statement insert = database.Prepare("INSERT INTO preferences VALUES (?, ?)");
  for (const auto& [key, value] : values) {
    Bind(insert.get(), 1, key);
    std::visit([&](const auto& typed) { Bind(insert.get(), 2, typed); }, value);
    database.Step(insert);
    // A statement that has been stepped takes new values only after a reset.
    sqlite3_reset(insert.get());
  }
  database.Execute("COMMIT");
}

std::filesystem::path SetAside(const std::filesystem::path& file) {
  // Starts empty to let the loop in. If the name ending in `damaged-1` is taken, it stops at
  // `damaged-2`.
  std::filesystem::path aside;
  for (int number = 1; aside.empty() || exists(aside); ++number)
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  // A journal left behind would be played into the next file of this name.
  std::error_code noJournal;
  std::filesystem::rename(file.string() + "-journal", aside.string() + "-journal", noJournal);
  std::filesystem::rename(file, aside);
  return aside;
}

}  // namespace engine
