/*
 * Checks what the game keeps between runs and the tables it reckons with: the conversion of old
 * saves, the spelling of keys, times and dates that do not parse, the default economy curves and
 * the difficulty scaling. The tests write raw values into the preferences and read them through
 * the game's classes, or the other way round. The last one follows a singleton through scene
 * changes.
 */
#include "engine/base/text/time_text.h"
#include "game/core/campaign/game_dificulty.h"
#include "game/core/economy/economy_so.h"
#include "game/core/generic_singleton.h"
#include "game/core/saved/userprefs.h"
#include "support/engine_fixture.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using namespace testing;

struct SaveStore : support::EngineTest {
  /// Starts afresh with chapters of three and four levels, and that save.
  void StartWith(std::map<std::string, int> save) {
    content.Add("GameData", "{asset: GameData, totalChapters: 2}");
    content.Add("Levels/L", "{}");
    content.Add("Level Sequencer", R"(
asset: LevelSequencer
chapters: [{chapterName: A, totalLevels: 3}, {chapterName: B, totalLevels: 4}]
LevelStrings: [L, L, L, L, L, L, L]
LevelStringAlter: [L, L, L, L, L, L, L]
LevelStringAlter2: [L, L, L, L, L, L, L]
)");
    // The content has to be there before the relaunch, and the save has to be written before
    // anything asks for Userprefs, as the first use is what converts it.
    Relaunch();
    for (const auto& [key, value] : save) Preferences::Current().SetInt(key, value);
  }
};

TEST_F(SaveStore, AnOldSaveIsConvertedOnce) {
  struct Case {
    int oldCount, chapter, level;
    std::vector<std::string> set, unset;
  };
  // The old count runs through both chapters, of 3 and 4 levels. 5 fills the first and leaves 2 in
  // the second, so level 3 of chapter 1 is next. 3 just fills the first and stays at its last
  // level without unlocking the second, and 99 stops at the very last level.
  const Case cases[] = {
      {0, 0, 1, {}, {"Chapter0Unlocked"}},
      {1, 0, 2, {"Chapter0Unlocked", "Chapter0Level1Completed"}, {"Chapter0Level2Unlocked", "Chapter0Complete"}},
      {3, 0, 3, {"Chapter0Complete", "Chapter0Level3Completed"}, {"Chapter1Unlocked"}},
      {5, 1, 3, {"Chapter0Complete", "Chapter1Unlocked", "Chapter1Level2Unlocked"}, {"Chapter1Level3Completed"}},
      {99, 1, 4, {"Chapter1Complete"}, {"Chapter2Unlocked"}},
  };
  for (const Case& old : cases) {
    SCOPED_TRACE(old.oldCount);
    StartWith({{"isFirstLauch", 0}, {"totalUnlockedLevels", old.oldCount}});
    const LevelPrefs& levels = Userprefs::Instance().levelPrefs;
    EXPECT_EQ(levels.currentChapter, old.chapter);
    EXPECT_EQ(levels.unlockedLevel, old.level);
    EXPECT_EQ(levels.GetLastUnlockLevelIndex(old.chapter), old.level);
    for (const std::string& key : old.set) EXPECT_EQ(Preferences::Current().GetInt(key), 1) << key;
    for (const std::string& key : old.unset) EXPECT_FALSE(Preferences::Current().Has(key)) << key;
    EXPECT_TRUE(Userprefs::Wrapper::GetWrapperStatus());
  }

  // Either sign alone is enough to prevent the conversion; with it, the old count of 5 would have
  // led to chapter 1.
  for (const char* sign : {"isFirstLauch", "wrapDone"}) {
    StartWith({{"isFirstLauch", 0}, {"totalUnlockedLevels", 5}});
    Preferences::Current().SetInt(sign, 1);
    EXPECT_EQ(Userprefs::Instance().levelPrefs.currentChapter, 0) << sign;
  }
}

TEST_F(SaveStore, KeysKeepTheSpellingThatSavesRelyOn) {
  Userprefs& prefs = Userprefs::Instance();
  prefs.SetTRRewardStatus(3, TR_RewardTypes::Coins);
  prefs.SetQuestsRewardStatus(1, TR_RewardTypes::Chest);
  prefs.SetCustomBought(CustomTypes::Hat, 12, true);
  prefs.SetPwrUpButtonClickedState(PowerUps::hoverboard);
  prefs.SaveDRClaimed(2, 5);
  prefs.SaveWRPopupShown(0);
  prefs.SaveWeeklyQuestTypeCounter(QuestsType::UseLego, 4);
  // These strings are what lies in players' saves, so a renamed key would lose the entry. A
  // claimed reward is stored as 0, which is why the lookup falls back to -1: a missing key would
  // otherwise look the same.
  const std::pair<const char*, int> expected[] = {
      {"TR_Coins3", 0},    {"Quests_Chest1", 0}, {"Hat12_Bought", 1},        {"Powerup:hoverboard:Clicked", 1},
      {"DR_2_Claimed", 5}, {"WR_Popup_0", 1},    {"Quest_Weekly_UseLego", 4}};
  for (const auto& [key, value] : expected) EXPECT_EQ(Preferences::Current().GetInt(key, -1), value) << key;
  EXPECT_TRUE(prefs.GetTRRewardStatus(3, TR_RewardTypes::Coins));

  prefs.SetValue("RateUs", 2);
  // The stored 2 reads as false, and the true that is passed along does not replace it.
  EXPECT_FALSE(prefs.GetValue("RateUs", true));
  Userprefs::SaveCurrency(-30);
  EXPECT_EQ(Userprefs::GetCurrency(), 0);
}

TEST_F(SaveStore, ATimeOrDateThatDoesNotParseCountsAsMissing) {
  const UtcTime noon = std::chrono::sys_days(2027y / 3 / 1) + 12h;
  Clock::SetCalendar(noon + 250ms, -90min);
  // Nothing is saved yet, so the current time is stored and the result is zero. The text holds the
  // local time, 12:00 less 90 minutes, together with its offset.
  EXPECT_EQ(Userprefs::GetGameTime("When", true, false), 0s);
  EXPECT_EQ(Preferences::Current().GetString("When"), "2027-03-01T10:30:00.2500000-01:30");
  Clock::SetCalendar(noon + 250ms + 2h, 5h);
  // Both times are compared in UTC. By the local clocks, 10:30 against 19:00, the result would be
  // eight and a half hours instead of two.
  EXPECT_EQ(Userprefs::GetGameTime("When", true, true), -2h);

  for (const char* broken :
       {"soon", "2027-02-30T10:30:00Z", "2027-03-01T25:00:00Z", "2027-03-01T10:30:00+1", "2027-03-01"}) {
    Preferences::Current().SetString("When", broken);
    EXPECT_EQ(Userprefs::GetGameTime("When", true, false), 0s) << broken;
    // A broken text is also replaced by the current time, so the next call finds one that parses.
    EXPECT_EQ(ParseRoundTripText(Preferences::Current().GetString("When")), Clock::UtcNow()) << broken;
  }

  // 257 cut down to one byte would be 1, a valid January, so the range has to be checked before
  // the number becomes a month.
  for (const int month : {13, 0, 257}) {
    Userprefs::Instance().SetStartTimer_Week(2027y / 3 / 1);
    Preferences::Current().SetInt("Week_Month", month);
    EXPECT_EQ(Userprefs::Instance().GetStartTimer_Week(), 2024y / 2 / 13) << month;
  }
}

using Tuning = support::EngineTest;

TEST_F(Tuning, TheDefaultCurvesGiveTheirKnownValues) {
  content.Add("Curves", "asset: EconomySO");
  EconomySO& economy = *Content::Load<EconomySO>("Curves");
  std::vector<int> experience;
  for (int level = 1; level <= 15; ++level) experience.push_back(economy.GetTotalXPRequiredForLevel(level));
  EXPECT_THAT(experience, ElementsAre(3, 4, 4, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 10));
  EXPECT_EQ(economy.GetTrophiesRequiredForLevel(1), 8);
  EXPECT_EQ(economy.GetTrophiesRequiredForLevel(25), 16);
  EXPECT_EQ(economy.CoinsRecalculated[0], 128);
  EXPECT_EQ(economy.CoinsRecalculated[9], 217);

  economy.CoinsRecalculated = {125, 175, 1000};
  // Levels count from 1 and the table from 0. Amounts are rounded when they are read, 125 to 100
  // and 175 to 200, and a level beyond the table gets its last entry.
  for (const auto& [level, coins] : std::map<int, int>{{1, 100}, {2, 200}, {3, 1000}, {51, 1000}}) {
    EXPECT_EQ(economy.GetCoinsRecalculatedForLevel(level), coins) << level;
  }
}

TEST_F(Tuning, OnlyTheHarderDifficultiesScaleAndCap) {
  // Each row is difficulty, cap and the result for 5. At 1 even a cap of 4 leaves the 5 alone; at
  // 3 it grows to 7 unless the cap of 6 stops it; 4 changes nothing.
  for (const auto& [difficulty, cap, expected] :
       {std::tuple(1, 4.f, 5.f), {2, 9.f, 6.f}, {3, 9.f, 7.f}, {3, 6.f, 6.f}, {4, 9.f, 5.f}}) {
    Userprefs::Instance().GameDifficulty = difficulty;
    EXPECT_FLOAT_EQ(GameDificulty::Instance().DifficultyValue(5, cap), expected) << difficulty;
  }
}

struct Keeper : GenericSingleton<Keeper> {};
const Registered<Keeper> registered;

using Singleton = support::EngineTest;

TEST_F(Singleton, TheFirstOneStaysAndAGoneOneIsReplaced) {
  content.Add("Scenes/Two", "children: {First: {Keeper: {isDontDestroy: false}}, Second: {Keeper: }}");
  content.Add("Scenes/None", "{}");
  SceneManager::LoadNow("Two");
  Frames();
  EXPECT_EQ(Keeper::Instance().Object().name, "First");
  EXPECT_FALSE(FindObject("Second"));

  SceneManager::LoadNow("None");
  // First was told not to outlive its scene, so nothing is left and the next call to Instance has
  // to make a new object.
  EXPECT_FALSE(Keeper::Existing());
  const engine::Ref<Keeper> made = Keeper::Instance();
  SceneManager::LoadNow("Two");
  Frames();
  EXPECT_EQ(made->Object().name, "Keeper");
  // The one made in between is older than both keepers of the reloaded scene, so neither of them
  // may remain.
  EXPECT_THAT(FindComponents<Keeper>(), ElementsAre(made));
}

}  // namespace
}  // namespace game
