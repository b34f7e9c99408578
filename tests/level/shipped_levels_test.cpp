#include "game/core/game_data.h"
#include "game/core/level_sequencer.h"
#include "support/drive_fixture.h"

namespace game {
namespace {

std::vector<std::string> LevelNames() {
  ContentLibrary content(app::ContentFolders());
  std::vector<std::string> names;
  for (const Node& name : content.Get("Level Sequencer").At("LevelStrings").Items()) names.push_back(name.Text());
  return names;
}

struct ShippedLevel : support::DriveTest, testing::WithParamInterface<std::string> {};

TEST_P(ShippedLevel, IsWonWithNoCoinOrVideoOnTheEasiestAndTheHardestDifficulty) {
  for (const int difficulty : {1, 3}) {
    SCOPED_TRACE(difficulty);
    Do(fmt::format("set-pref difficulty int {}\nset-pref Cash float 0\nlevel {}\nplay win\nwait 6", difficulty,
                   GetParam()));
    EXPECT_THAT(driver.Events().sent, testing::Not(testing::Contains(testing::HasSubstr("rAd:Show"))));
    Do("quit");
  }
}

INSTANTIATE_TEST_SUITE_P(, ShippedLevel, testing::ValuesIn(LevelNames()), [](const auto& info) { return info.param; });

using ShippedLevels = support::DriveTest;

TEST_F(ShippedLevels, AreAllInEverySequenceAndCountedInTheGameData) {
  Do("open Day");
  const LevelSequencer& sequencer = LevelSequencer::Sequencer();
  std::vector<std::string> files;
  for (const std::string& name : driver.Content().Names("Levels/*")) files.push_back(name.substr(name.find('/') + 1));
  for (const auto& names : {sequencer.LevelStrings, sequencer.LevelStringAlter, sequencer.LevelStringAlter2}) {
    EXPECT_THAT(names, testing::UnorderedElementsAreArray(files));
  }
  EXPECT_EQ(GameData::Data().totalChapters, std::ssize(sequencer.chapters));
  EXPECT_EQ(GameData::Data().totalLevels, std::ssize(files));
}

TEST_F(ShippedLevels, AndTheMenusSurviveAMonkey) { Do("launch\nuntil button OnClickPlayBtn\nmonkey 300"); }

}  // namespace
}  // namespace game
