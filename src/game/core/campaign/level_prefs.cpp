/*
 * Stores progress under text keys built from the chapter and level numbers. Each per-chapter or
 * per-level call makes a short-lived Saved, reads or writes through it and drops it, so the
 * preference store holds the state. A getter and its setter meet only because both spell the same
 * suffix.
 */
#include "game/core/campaign/level_prefs.h"

#include <fmt/format.h>

namespace game {
namespace {

// Chapter 2 with "Complete" gives "Chapter2Complete". These texts are the save format, so a
// changed word loses sight of the progress stored under the old one. The fallback matters only for
// reads.
template <class T>
Saved<T> OfChapter(int chapter, std::string_view what, T fallback = {}) {
  return Saved<T>(fmt::format("Chapter{}{}", chapter, what), fallback);
}

// Level 3 of chapter 0 with "Completed" gives "Chapter0Level3Completed".
Saved<bool> OfLevel(int chapter, int level, std::string_view what, bool fallback = false) {
  return OfChapter(chapter, fmt::format("Level{}{}", level, what), fallback);
}

}  // namespace

bool LevelPrefs::GetChapterLockStatus(int chapNo, bool defaultValue) const {
  return OfChapter(chapNo, "Unlocked", defaultValue);
}
void LevelPrefs::SetChapterLockStatus(int chapNo, bool isUnlocked) { OfChapter<bool>(chapNo, "Unlocked") = isUnlocked; }
void LevelPrefs::SetChapterCompleteStatus(int chapNo, bool isComplete) {
  OfChapter<bool>(chapNo, "Complete") = isComplete;
}

bool LevelPrefs::GetLevelLockStatus(int chapNo, int levelNo, bool defaultValue) const {
  return OfLevel(chapNo, levelNo, "Unlocked", defaultValue);
}
void LevelPrefs::SetLevelLockStatus(int chapNo, int levelNo, bool isUnlocked) {
  OfLevel(chapNo, levelNo, "Unlocked") = isUnlocked;
}
bool LevelPrefs::GetLevelCompleteStatus(int chapNo, int levelNo) const { return OfLevel(chapNo, levelNo, "Completed"); }
void LevelPrefs::SetLevelCompleteStatus(int chapNo, int levelNo, bool isCompleted) {
  OfLevel(chapNo, levelNo, "Completed") = isCompleted;
}

int LevelPrefs::GetLastUnlockLevelIndex(int chapNo) const { return OfChapter(chapNo, "LastUnlocked", 1); }
void LevelPrefs::SetLastUnlockLevelIndex(int chapNo, int levelNo) { OfChapter<int>(chapNo, "LastUnlocked") = levelNo; }

int LevelPrefs::GetChapterAdCount(int chapNo) const { return OfChapter<int>(chapNo, "AdCount"); }
void LevelPrefs::SetChapterAdCount(int chapNo, int count) { OfChapter<int>(chapNo, "AdCount") = count; }

void LevelPrefs::MoveTo(int chapNo, int levelNo) {
  currentFlowChapter = chapNo;
  currentChapter = chapNo;
  unlockedLevel = levelNo;
}

// Levels above `levels` keep their marks, and the chapter's complete mark and last unlocked level
// are left to the caller.
void LevelPrefs::MarkWon(int chapNo, int levels) {
  SetChapterLockStatus(chapNo, true);
  for (int level = 1; level <= levels; ++level) {
    SetLevelLockStatus(chapNo, level, true);
    SetLevelCompleteStatus(chapNo, level, true);
  }
}

}  // namespace game
