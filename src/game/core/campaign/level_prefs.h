#pragma once

#include "game/core/saved/saved.h"

namespace game {

/// Where the player stands in the chapters. Chapters count from 0, and the levels in each from 1.
class LevelPrefs {
 public:
  const Saved<int> unlockedLevel{"levelNo", 1};  ///< The level that the gameplay scene loads.
  const Saved<int> currentChapter{"ChapterNo", 0};
  const Saved<int> currentFlowChapter{"ChapterNoFlow"};
  const Saved<int> curLevelSequence{"LevelSequence", 1};           ///< 2 and 3 choose the alternative chapter lists.
  const Saved<int> totalUnlockedLevels{"totalUnlockedLevels", 1};  ///< The progress of the older save format.

  /// The level was chosen in a menu, and starts as soon as it has loaded. Kept in memory only.
  bool LevelFromAD() const { return _levelFromAD; }
  void SetLevelFromAD(bool value) { _levelFromAD = value; }

  bool GetChapterLockStatus(int chapNo, bool defaultValue) const;
  void SetChapterLockStatus(int chapNo, bool isUnlocked);
  void SetChapterCompleteStatus(int chapNo, bool isComplete);

  bool GetLevelLockStatus(int chapNo, int levelNo, bool defaultValue) const;
  void SetLevelLockStatus(int chapNo, int levelNo, bool isUnlocked);
  bool GetLevelCompleteStatus(int chapNo, int levelNo) const;
  void SetLevelCompleteStatus(int chapNo, int levelNo, bool isCompleted);

  /// The highest level reached in a chapter.
  int GetLastUnlockLevelIndex(int chapNo) const;
  void SetLastUnlockLevelIndex(int chapNo, int levelNo);

  /// Videos watched toward opening a chapter.
  int GetChapterAdCount(int chapNo) const;
  void SetChapterAdCount(int chapNo, int count);

  /// Makes it the level that is played, in the flow of chapters too.
  void MoveTo(int chapNo, int levelNo);

  /// Opens a chapter, with its first `levels` levels open and won.
  void MarkWon(int chapNo, int levels);

 private:
  bool _levelFromAD = false;
};

}  // namespace game
