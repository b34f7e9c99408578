/*
 * Decides which level and chapter come after a finished one, and records it in the preferences.
 * SavePrefs handles steps within a chapter, including bonus levels, and hands the chapter's end to
 * EndChapter. That either moves on from a chapter finished before or completes and unlocks for the
 * first time.
 */
#include "game/core/campaign/game_data.h"
#include "game/core/campaign/level_sequencer.h"
#include "game/core/saved/userprefs.h"
#include "game/level/levels_manager.h"
#include "game/ui/menu/chapter_manager.h"
#include "game/ui/ui_manager.h"

namespace game {

void LevelsManager::SavePrefs() {
  LevelPrefs& saved = Userprefs::Instance().levelPrefs;
  const int chapter = saved.currentChapter;
  const int played = saved.unlockedLevel;
  const int count = LevelSequencer::Sequencer().LevelCount(chapter);
  // Changes levelIndex itself, so each call moves the hub on by one level.
  const int next = ++levelIndex;
  const auto isBonus = [chapter](int level) { return ChapterManager::Instance().CheckBonus(chapter, level); };
  const auto reach = [&](int level) {
    saved.unlockedLevel = level;
    saved.SetLastUnlockLevelIndex(chapter, level);
  };
  Userprefs::SavePrefs();

  // This comes before the level is marked complete, so EndChapter can still tell a first finish
  // from a repeat. For a final bonus level 10, it asks about level 9.
  if (next > count) return EndChapter(isBonus(played) ? played - 1 : played);

  const bool isReplay = saved.GetLevelCompleteStatus(chapter, played);
  saved.SetLevelCompleteStatus(chapter, played, true);
  if (!isBonus(next)) {
    if (isReplay) {
      // A replay steps forward without touching the last unlocked level, which may be further on.
      saved.unlockedLevel = next;
    } else if (isBonus(played)) {
      saved.unlockedLevel = saved.GetLastUnlockLevelIndex(chapter);
    } else {
      reach(next);
    }
  } else if (!saved.GetLevelLockStatus(chapter, next, false)) {
    UIManager::Instance().ShowBonus();
    if (next < count)
      saved.SetLastUnlockLevelIndex(chapter, std::max(next + 1, saved.GetLastUnlockLevelIndex(chapter)));
  } else if (next < count) {
    // Passes over the bonus: after level 4 with bonus 5, play goes on at 6. The maximum keeps a
    // last unlocked level of 9 from dropping to 6.
    saved.unlockedLevel = next + 1;
    saved.SetLastUnlockLevelIndex(chapter, std::max(next + 1, saved.GetLastUnlockLevelIndex(chapter)));
  } else {
    EndChapter(played);
  }
}

void LevelsManager::SkipBonusPrefs() { SavePrefs(); }

void LevelsManager::EndChapter(int lastLevel) {
  const LevelPrefs& saved = Userprefs::Instance().levelPrefs;
  saved.GetLevelCompleteStatus(saved.currentChapter, lastLevel) ? IncrementNextChapterPrefs() : UnlockNewChapterPrefs();
}

void LevelsManager::IncrementNextChapterPrefs() {
  LevelPrefs& saved = Userprefs::Instance().levelPrefs;
  const int next = saved.currentChapter + 1;
  // In the last chapter the preferences stay as they are.
  if (next >= GameData::Data().totalChapters) return;
  saved.MoveTo(next, 1);
  Userprefs::SavePrefs();
}

void LevelsManager::UnlockNewChapterPrefs() {
  LevelPrefs& saved = Userprefs::Instance().levelPrefs;
  const int chapter = saved.currentChapter;
  saved.SetLevelCompleteStatus(chapter, saved.unlockedLevel, true);
  saved.SetChapterCompleteStatus(chapter, true);
  Userprefs::SavePrefs();

  const int next = chapter + 1;
  // After the last chapter, play returns to the first: with 5 chapters, index 4 gives 5, which
  // leads to chapter 0, level 1.
  if (next >= GameData::Data().totalChapters) return saved.MoveTo(0, 1);
  if (!saved.GetChapterLockStatus(next, false)) {
    UIManager::Instance().EnableChapterSuccess();
    saved.SetChapterLockStatus(next, true);
  }
  saved.MoveTo(next, 1);
}

}  // namespace game
