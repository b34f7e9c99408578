#include "game/core/campaign/level_sequencer.h"
#include "support/drive_fixture.h"

namespace game {
namespace {

using namespace testing;

/// What a player taps between two levels, most wanted first: the way on, and every gift that is free.
constexpr std::string_view kWanted[] = {
    "CloseAd", "ShowNewItemUnlock", "PlayAnim", "LoseIt", "FreeClaim", "Claim",    "Collect", "Open",
    "Later",   "NoThanks",          "Skip",     "Next",   "Close",     "Continue", "Ok"};
/// Never tapped: what costs a video, coins or gems, or leaves the game. The multiplier's claim is a video.
constexpr std::string_view kShunned[] = {"WatchAd",   "ClickAd",           "2X", "Buy", "Download", "Plus", "Purchase",
                                         "SetActive", "OnClickClaimButton"};
/// The taps that open or show something only once.
constexpr std::string_view kOnce[] = {"ShowNewItemUnlock", "PlayAnim"};
/// Any of these is a level waiting for its first touch.
constexpr std::string_view kLevelStarts[] = {"OnClickPlayBtn", "TapToPlay", "FadeObjects", "OnClickTextSkip"};

bool Contains(std::string_view text, std::string_view part) {
  return std::ranges::search(text, part, [](char a, char b) { return std::tolower(a) == std::tolower(b); }).size();
}

/// A player who plays every level of the main list to its win, skips the bonus levels that ask for a video, takes
/// what is free and declines the rest.
struct CampaignByTouch : support::DriveTest {
  std::vector<std::string> Operations() {
    std::vector<std::string> operations;
    const drive::Json answer = Do("buttons");
    for (const drive::Json& button : answer["buttons"]) {
      for (const drive::Json& operation : button["operations"]) operations.push_back(operation);
    }
    return operations;
  }

  std::optional<std::string> Choose(const std::vector<std::string>& operations, const std::set<std::string>& done) {
    for (const std::string_view wanted : kWanted) {
      for (const std::string& operation : operations) {
        const bool shunned =
            std::ranges::any_of(kShunned, [&](auto part) { return operation.find(part) != std::string::npos; });
        if (Contains(operation, wanted) && !shunned && !done.contains(operation)) return operation;
      }
    }
    return std::nullopt;
  }

  /// Taps through the end of a level until the next one waits for its first touch.
  void GoOn(const std::string& level) {
    std::set<std::string> done;
    int idle = 0;
    std::vector<std::string> operations;
    for (int step = 0; step < 80; ++step) {
      Do("wait 1.5");
      operations = Operations();
      const bool starts = std::ranges::any_of(
          kLevelStarts, [&](auto start) { return std::ranges::find(operations, start) != operations.end(); });
      idle = Choose(operations, {}) ? 0 : idle + 1;
      if (starts || (idle >= 3 && Do("state")["levelName"] != level)) return;
      if (const std::optional<std::string> choice = Choose(operations, done)) {
        if (std::ranges::find(kOnce, *choice) != std::end(kOnce)) done.insert(*choice);
        tapped.push_back(*choice);
        Do("tap " + *choice);
      }
    }
    FAIL() << "no way on from " << level << " among " << testing::PrintToString(operations);
  }

  std::vector<std::string> tapped;
};

TEST_F(CampaignByTouch, IsPlayedThroughEveryChapterByTouchFromAFreshSave) {
  Do("open Day");
  std::vector<std::string> expected;
  for (const ChapterLevels& chapter : LevelSequencer::Sequencer().chapters) {
    for (std::size_t i = 0; i < chapter.LevelStrings.size(); ++i) {
      const bool isBonus = chapter.LevelStrings.size() > 7 && (i == 4 || i == 9);
      if (!isBonus) expected.push_back(chapter.LevelStrings[i].substr(chapter.LevelStrings[i].find('/') + 1));
    }
  }
  Do("quit\nlaunch\nuntil button OnClickPlayBtn 60");

  std::vector<std::string> played;
  while (played.size() < expected.size()) {
    const std::string level = Do("state")["levelName"];
    Do("play win 400");
    played.push_back(level);
    if (level == expected.back()) break;
    GoOn(level);
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(played, expected);
  EXPECT_THAT(tapped, IsSupersetOf({"OnClickOpenChest", "OnClickSkipBonus", "NextLevel"}));
  const auto chapterChests = std::ranges::count(driver.Events().sent, "Chest:ChapterComplete:PanelOpen");
  EXPECT_EQ(chapterChests, std::ssize(LevelSequencer::Sequencer().chapters) - 1)
      << "one at the end of each but the last";
  EXPECT_THAT(driver.Events().sent, Not(Contains(HasSubstr("rAd:Show"))));
}

}  // namespace
}  // namespace game
