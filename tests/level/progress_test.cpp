/*
 * Checks how the saved place in the campaign moves when a level is won, skipped, replayed or
 * loaded from a save that points outside it. Open writes a save into the preferences and opens the
 * gameplay scene on it; the tests then call LevelsManager or drive the game and compare the saved
 * chapter and level. The rows of a table share one running game and its preferences, so Open
 * clears them before it writes a row's own. Chapters count from 0 and levels from 1.
 */
#include "game/core/saved/userprefs.h"
#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"
#include "game/ui/menu/chapter_manager.h"
#include "support/drive_fixture.h"

namespace game {
namespace {

using testing::Contains;

/// Two chapters of twelve levels, of which 5 and 10 of the first are bonus levels. Each list has a level of its own.
struct Progress : support::DriveTest {
  Progress() {
    ContentLibrary& content = driver.Content();
    // Gives "[Main, Main, ...]" with 24 names, one for each level of the two chapters, so the name
    // of a loaded level tells which list it came from.
    const auto times24 = [](const char* name) { return fmt::format("[{}]", fmt::join(std::vector(24, name), ", ")); };
    content.Add("GameData", "{asset: GameData, totalChapters: 2, totalLevels: 24}");
    for (const char* name : {"Main", "Second", "Third"})
      content.Add(fmt::format("Levels/{}", name), "{from: Levels/GreenTea, LevelController: {PlayerLives: 5}}");
    // The doubled braces are fmt's way to write a literal one; the single pairs take the three
    // lists.
    content.Add("Level Sequencer",
                fmt::format("asset: LevelSequencer\nchapters: [{{each: {{i: 2}}, chapterName: C, totalLevels: 12}}]\n"
                            "LevelStrings: {}\nLevelStringAlter: {}\nLevelStringAlter2: {}",
                            times24("Main"), times24("Second"), times24("Third")));
  }

  void Open(const std::map<std::string, int>& save) {
    // Later calls in the same test find the game running and reopen just the gameplay scene.
    if (!driver.IsRunning()) Do("open Day");
    Preferences::Current().DeleteAll();
    for (const auto& [key, value] : save) Preferences::Current().SetInt(key, value);
    Do("open GamePlay\nwait 1");
    ChapterInfo& first = *ChapterManager::Instance().chapters.at(0);
    // The content above sets no bonus fields, so they go onto the live chapter, once the scene is
    // open and before a test saves progress.
    first.containBonusLvl = true;
    first.bonusCount = 2;
  }

  static LevelPrefs& Saved() { return Userprefs::Instance().levelPrefs; }
  static std::pair<int, int> Place() { return {Saved().currentChapter, Saved().unlockedLevel}; }
};

TEST_F(Progress, ASuccessMovesOnByTheRules) {
  const std::string bonus = "OT >> Show bonus", chest = "OT >> Enable Chapter SuccessPanel";
  struct Case {
    const char* story;
    std::map<std::string, int> save;
    std::pair<int, int> place;
    // Belongs to chapter 0 even where the win moves on to chapter 1.
    int lastUnlocked;
    std::string offer;
    bool skipsBonus = false;
  };
  // Winning 4 keeps the place at 4 while bonus level 5 is on offer, yet already unlocks 6;
  // skipping the offer then moves the place to 6. If 5 is open already, there is no offer and the
  // win goes straight to 6.
  const Case cases[] = {
      {"a new level", {{"levelNo", 3}}, {0, 4}, 4},
      {"before a bonus level", {{"levelNo", 4}}, {0, 4}, 6, bonus},
      {"the offer skipped", {{"levelNo", 4}}, {0, 6}, 6, bonus, true},
      {"the bonus level", {{"levelNo", 5}, {"Chapter0LastUnlocked", 8}}, {0, 8}, 8},
      {"before an open bonus level", {{"levelNo", 4}, {"Chapter0Level5Unlocked", 1}}, {0, 6}, 6},
      {"a replay", {{"levelNo", 7}, {"Chapter0Level7Completed", 1}, {"Chapter0LastUnlocked", 11}}, {0, 8}, 11},
      {"a replay before a bonus level loses no progress",
       {{"levelNo", 4}, {"Chapter0LastUnlocked", 11}},
       {0, 4},
       11,
       bonus},
      {"a chapter's end", {{"levelNo", 12}}, {1, 1}, 1, chest},
      {"the same with the next open", {{"levelNo", 12}, {"Chapter1Unlocked", 1}}, {1, 1}, 1},
      {"a chapter's end again", {{"levelNo", 12}, {"Chapter0Level12Completed", 1}}, {1, 1}, 1},
      {"the very last level", {{"ChapterNo", 1}, {"levelNo", 12}}, {0, 1}, 1},
      {"the very last again", {{"ChapterNo", 1}, {"levelNo", 12}, {"Chapter1Level12Completed", 1}}, {1, 12}, 1},
  };
  for (const Case& win : cases) {
    SCOPED_TRACE(win.story);
    Open(win.save);
    // Read before SavePrefs moves the place, because the completed mark belongs to the level just
    // won.
    const auto [chapter, level] = Place();
    // Starts after Open, so that lines logged while loading do not count as an offer.
    const LogCapture said;
    LevelsManager::Instance().SavePrefs();
    if (win.skipsBonus) LevelsManager::Instance().SkipBonusPrefs();

    EXPECT_EQ(Place(), win.place);
    EXPECT_TRUE(Saved().GetLevelCompleteStatus(chapter, level));
    EXPECT_EQ(Saved().GetLastUnlockLevelIndex(0), win.lastUnlocked);
    // An empty offer demands that nothing at all was logged, and any other that it was the sole
    // text.
    EXPECT_EQ(fmt::format("{}", fmt::join(said.Lines(), "")), win.offer);
    EXPECT_TRUE(win.offer != chest || Saved().GetChapterLockStatus(1, false));
  }
}

TEST_F(Progress, ASaveThatPointsNowhereLoadsTheNearestLevel) {
  // Chapter 9 falls back to 1 and -1 to 0. Levels 13 and 0 lie outside 1 to 12 and give way to the
  // last unlocked one, itself held to 12 when the save says 99. A fourth sequence starts again at
  // the first list.
  const std::tuple<std::map<std::string, int>, std::pair<int, int>, std::string> cases[] = {
      {{{"ChapterNo", 9}, {"levelNo", 3}}, {1, 3}, "Main"},
      {{{"ChapterNo", -1}, {"LevelSequence", 2}}, {0, 1}, "Second"},
      {{{"levelNo", 13}, {"Chapter0LastUnlocked", 7}, {"LevelSequence", 3}}, {0, 7}, "Third"},
      {{{"levelNo", 0}, {"Chapter0LastUnlocked", 99}, {"LevelSequence", 4}}, {0, 12}, "Main"},
  };
  for (const auto& [save, place, name] : cases) {
    Open(save);
    EXPECT_EQ(Place(), place);
    EXPECT_EQ(Do("state")["levelName"], name);
    EXPECT_EQ(Userprefs::Instance().playerLives, 3);
  }
}

TEST_F(Progress, ReplayLoadsTheLevelJustWonAlsoAfterAChaptersEnd) {
  Open({{"levelNo", 12}});
  Do("play win");
  EXPECT_EQ(Place(), std::pair(1, 1));
  // The win has moved the place to the next chapter, so the replay has to step back over the
  // border between chapters.
  LevelsManager::Instance().ReplayLevel();
  Do("wait 2");
  EXPECT_EQ(Place(), std::pair(0, 12));
}

TEST_F(Progress, ALevelStartsOnceWhenBothStartFlagsAreSet) {
  Do("open GamePlay");
  // Both flags are set before the next frames run, so both ways to start the level are open at
  // once.
  Userprefs::Instance().ShowMainMenu = false;
  Saved().SetLevelFromAD(true);
  Do("wait 3");
  EXPECT_THAT(driver.Events().sent, Contains("GamePlay:Prank:Chapter1:Level1:Start").Times(1));
  EXPECT_FALSE(Saved().LevelFromAD());
}

}  // namespace
}  // namespace game
