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
  lock_.emplace(folder);
  folder_ = folder;
  if (!TryRead(kFileName) && TryRead(kBackupName)) {
    unsaved_ = true;
    Flush();
  }
}

void Preferences::Set(std::string_view key, SavedValue value) {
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
  if (std::exchange(flushRequested_, false) || secondsUnsaved_ >= kSecondsUntilFlush) Flush();
}

bool Preferences::Flush() {
  secondsUnsaved_ = 0;
  if (folder_.empty()) return true;
  if (unsaved_) {
    if (!TryWrite(kFileName)) return false;
    unsaved_ = false;
    backupOutdated_ = true;
  }
  if (backupOutdated_ && secondsUntilBackup_ <= 0) {
    backupOutdated_ = !TryWrite(kBackupName);
    secondsUntilBackup_ = kSecondsBetweenBackups;
  }
  return true;
}

void Preferences::Close() {
  secondsUntilBackup_ = 0;
  Flush();
}

bool Preferences::TryRead(const char* name) try {
  if (!exists(folder_ / name)) return false;
  values_ = ReadSaveFile(folder_ / name);
  return true;
} catch (const DamagedSaveError& error) {
  SetAsideAndSay(folder_ / name, error);
  return false;
}

bool Preferences::TryWrite(const char* name) try {
  try {
    WriteSaveFile(folder_ / name, values_);
  } catch (const DamagedSaveError& error) {
    SetAsideAndSay(folder_ / name, error);
    WriteSaveFile(folder_ / name, values_);
  }
  return true;
} catch (const std::exception& error) {
  Log::Error("Saving failed, and will be tried again: {}", error.what());
  return false;
}

}  // namespace engine
