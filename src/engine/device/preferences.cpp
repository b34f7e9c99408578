/*
 * Keeps the saved values in memory and decides when they go to disk. A change sets `unsaved_`; a
 * flush takes what is due with `TakeDue`, writes it with `Write`, and gives the outcome to
 * `Settle`, which makes failures due again. `FlushIfDue` runs `Write` on another thread and
 * `Collect` fetches the result later, while `Flush` does it all on the calling thread. Both wait
 * for an earlier write first, so that two never overlap.
 */
#include "engine/device/preferences.h"

#include <utility>

#include "engine/base/lifetime/per_run.h"
#include "engine/base/log.h"

namespace engine {
namespace {

constexpr double kSecondsUntilFlush = 4;
constexpr double kSecondsBetweenBackups = 60;

PerRun<Preferences> current;

void SetAsideAndSay(const std::filesystem::path& file, const DamagedSaveError& error) {
  Log::Warning("A damaged save file is set aside as {} ({})", SetAside(file).filename().string(), error.what());
}

}  // namespace

Preferences& Preferences::Current() { return *current; }

void Preferences::Open(const std::filesystem::path& folder) {
  // Comes first, so that no save file is touched before the folder is claimed.
  lock_.emplace(folder);
  folder_ = folder;
  if (!TryRead(kFileName) && TryRead(kBackupName)) {
    // Marks the values from the backup as unsaved, so that the flush writes them out as a new main
    // file.
    unsaved_ = true;
    Flush();
  }
}

void Preferences::Set(std::string_view key, SavedValue value) {
  // A change of type is a change too: int 1 does not equal float 1.
  if (const SavedValue* old = Find(key); old && *old == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  unsaved_ = true;
}

const SavedValue* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

void Preferences::Delete(std::string_view key) { unsaved_ |= values_.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() { unsaved_ |= !std::exchange(values_, {}).empty(); }

void Preferences::FlushIfDue(double secondsPassed) {
  secondsUntilBackup_ -= secondsPassed;
  if (unsaved_) secondsUnsaved_ += secondsPassed;
  Collect(false);
  if (!std::exchange(flushRequested_, false) && secondsUnsaved_ < kSecondsUntilFlush) return;
  Collect(true);  // One write at a time, each begun in the frame that it is due in.
  secondsUnsaved_ = 0;
  if (folder_.empty()) return;
  underWay_ = TakeDue();
  if (!underWay_.file && !underWay_.backup) return;
  // The thread works on copies, so `values_` may change meanwhile. On destruction `writing_` goes
  // before `lock_` and waits for the thread, so the folder stays claimed until the write ends.
  writing_ = std::async(std::launch::async,
                        [folder = folder_, due = underWay_, values = values_] { return Write(folder, due, values); });
}

bool Preferences::Flush() {
  Collect(true);
  secondsUnsaved_ = 0;
  if (folder_.empty()) return true;
  const Files due = TakeDue();
  const Files written = Write(folder_, due, values_);
  Settle(due, written);
  return written.file || !due.file;
}

void Preferences::Close() {
  secondsUntilBackup_ = 0;
  Flush();
}

void Preferences::Abandon() {
  AwaitWrite();
  folder_.clear();
}

Preferences::Files Preferences::TakeDue() {
  Files due{.file = std::exchange(unsaved_, false)};
  backupOutdated_ |= due.file;
  // A change flushed 10 seconds after a backup goes to the main file alone; the backup stays
  // outdated until a flush after the 60 seconds are over.
  if (backupOutdated_ && secondsUntilBackup_ <= 0) {
    due.backup = true;
    backupOutdated_ = false;
    secondsUntilBackup_ = kSecondsBetweenBackups;
  }
  return due;
}

Preferences::Files Preferences::Write(const std::filesystem::path& folder, Files due, const SavedValues& values) {
  Files written;
  if (due.file) written.file = TryWrite(folder / kFileName, values);
  // The backup is of a file that was written whole.
  if (due.backup && (written.file || !due.file)) written.backup = TryWrite(folder / kBackupName, values);
  return written;
}

void Preferences::Settle(Files due, Files written) {
  if (due.file && !written.file) unsaved_ = true;
  if (due.backup && !written.backup) {
    backupOutdated_ = true;
    // The backup was not even tried, as the file failed, so it need not wait another 60 seconds.
    if (due.file && !written.file) secondsUntilBackup_ = 0;
  }
}

void Preferences::Collect(bool wait) {
  if (!writing_.valid()) return;
  if (!wait && writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  Settle(underWay_, writing_.get());
}

bool Preferences::TryRead(const char* name) try {
  if (!exists(folder_ / name)) return false;
  // Assigned only once the whole file has been read, so a damaged one leaves `values_` as it was.
  values_ = ReadSaveFile(folder_ / name);
  return true;
} catch (const DamagedSaveError& error) {
  SetAsideAndSay(folder_ / name, error);
  return false;
}

bool Preferences::TryWrite(const std::filesystem::path& file, const SavedValues& values) try {
  try {
    WriteSaveFile(file, values);
  } catch (const DamagedSaveError& error) {
    // Frees the name, so that the second attempt starts a new file.
    SetAsideAndSay(file, error);
    WriteSaveFile(file, values);
  }
  return true;
} catch (const std::exception& error) {
  Log::Error("Saving failed, and will be tried again: {}", error.what());
  return false;
}

}  // namespace engine
