#pragma once

#include <future>
#include <optional>

#include "engine/device/folders.h"
#include "engine/device/save_file.h"

namespace engine {

/// The saved data: ints, floats and texts by key. Writes gather in memory until a flush.
class Preferences {
 public:
  static constexpr const char* kFileName = "save.db";
  static constexpr const char* kBackupName = "save.backup.db";

  /// This run's. It is kept in memory alone until it is opened.
  static Preferences& Current();

  /// Claims the folder and reads the save file. One that is damaged is set aside, and the backup takes its place.
  /// Throws if the folder cannot be used.
  void Open(const std::filesystem::path& folder);

  /// The data folder; empty if it has not been opened.
  const std::filesystem::path& Folder() const { return folder_; }

  /// A key that is missing, or holds another type, gives the fallback.
  int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
  std::string GetString(std::string_view key, std::string fallback = "") const { return Get(key, std::move(fallback)); }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void Set(std::string_view key, SavedValue value);

  const SavedValue* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  void Delete(std::string_view key);
  void DeleteAll();

  /// Flushes when this frame is over, so that the file never holds half of what one frame did.
  void RequestFlush() { flushRequested_ = true; }

  // For the run, between frames.

  /// Flushes if that was asked for or a write has waited long enough: what the frames so far have left is written on
  /// a thread of its own, so that play waits for the disk only where a write is due while the last is under way.
  void FlushIfDue(double secondsPassed);

  /// Waits for a write under way, and writes what has changed since. A failure is logged, keeps the old file, and is
  /// tried again later.
  bool Flush();

  /// Flushes and brings the backup up to date.
  void Close();

  /// Returns once a write under way on its thread has ended, and takes in how it went.
  void AwaitWrite() { Collect(true); }

  /// Never writes again, as if the process had died: a write under way ends first, as SQLite writes all or nothing.
  void Abandon();

 private:
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const T* value = std::get_if<T>(Find(key));
    return value ? *value : fallback;
  }

  /// Which files a flush writes, or wrote.
  struct Files {
    bool file = false;
    bool backup = false;
  };

  bool TryRead(const char* name);
  static bool TryWrite(const std::filesystem::path& file, const SavedValues& values);
  static Files Write(const std::filesystem::path& folder, Files due, const SavedValues& values);
  /// What is due to be written, from now on taken as written.
  Files TakeDue();
  /// Makes due again what could not be written.
  void Settle(Files due, Files written);
  /// Settles a write under way once it has ended, or waits for it.
  void Collect(bool wait);

  std::filesystem::path folder_;
  std::optional<DataFolderLock> lock_;
  SavedValues values_;
  bool unsaved_ = false;
  bool backupOutdated_ = false;
  bool flushRequested_ = false;
  double secondsUnsaved_ = 0;
  double secondsUntilBackup_ = 0;
  Files underWay_;
  std::future<Files> writing_;
};

}  // namespace engine
