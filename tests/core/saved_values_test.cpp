/*
 * Starts the game with one saved or remote value that does not fit and checks that a player can
 * still get from the menu into a level by tapping buttons. Each value is a test of its own, made
 * from the tables here. A test sends script lines to the running game: it plants the value,
 * launches, closes whatever covers the menu, starts a level and looks at the state that the game
 * reports.
 */
#include "support/drive_fixture.h"

namespace game {
namespace {

/// A saved value that none of the game's writers would store, but that an old build, a damaged file or a hand may
/// leave behind.
struct OddValue {
  const char* key;
  const char* type;
  const char* value;
  const char* alsoSaved = "";  ///< Another set-pref line, for values that only go wrong together.
  const char* touches = "";    ///< What opens the panel that reads the value, from the menu.
};

std::string Name(const testing::TestParamInfo<OddValue>& info) {
  std::string name = fmt::format("{}_{}_{}", info.param.key, info.param.type, info.param.value);
  // Test names may hold only letters, digits and underscores, so {"levelNo", "int", "-7"} becomes
  // "0_levelNo_int__7". The index keeps names apart that differ just in the replaced characters.
  // The cast is needed because isalnum is undefined for negative chars.
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return fmt::format("{}_{}", info.index, name);
}

// A row is key, type and value, and the type may differ from the one the game stores, as in a
// levelNo of "three". The largest and smallest int are there because one more step overflows them;
// TrophiesToAdd does so only together with the Trophies saved beside it. A row put in the middle
// shifts the index in the names of all later tests.
const OddValue kOddValues[] = {
    // Where the campaign stands.
    {"levelNo", "int", "-7"},
    {"levelNo", "int", "0"},
    {"levelNo", "int", "2147483647"},
    {"levelNo", "string", "three"},
    {"ChapterNo", "int", "-1"},
    {"ChapterNo", "int", "99"},
    {"ChapterNo", "int", "-2147483648"},
    {"ChapterNo", "float", "1.5"},
    {"LevelSequence", "int", "-4"},
    {"LevelSequence", "int", "77"},
    {"Chapter0LastUnlocked", "int", "-3"},
    {"Chapter0LastUnlocked", "int", "5000"},
    {"Chapter0Unlocked", "int", "7"},
    {"Chapter1Level1Unlocked", "int", "-1"},
    {"Chapter0AdCount", "int", "-100"},
    {"totalUnlockedLevels", "int", "100000"},
    {"wrapDone", "int", "0"},
    // Indices into the game's lists.
    {"Hat_LastSelected", "int", "999"},
    {"Skins_LastSelected", "int", "-2"},
    {"Glasses_LastSelected", "int", "2147483647"},
    {"Gadgets_LastSelected", "int", "40"},
    {"Accessories_LastSelected", "string", "x"},
    {"NewItemIndex", "int", "999"},
    {"NewItemIndex", "int", "-5"},
    {"petIndex", "int", "999"},
    {"petIndex", "int", "-1"},
    {"trailIndex", "int", "999"},
    {"trailIndex", "int", "-9"},
    {"ZoneIndex", "int", "999"},
    {"ZoneIndex", "int", "-1"},
    {"CurZoneCounter", "int", "-50"},
    {"CurZoneCounter", "int", "100000"},
    {"SkinsLevelCount", "int", "-1"},
    {"SkinsLevelCount", "int", "100000"},
    {"AbilityCurrentLevel", "int", "999"},
    {"AbilityCurrentLevel", "int", "-1"},
    {"CurrentLevelXP", "int", "-20"},
    {"trRewardsClaimCount", "int", "-8"},
    {"TotalUnlockedPowerups", "int", "-3"},
    {"PowerCounter", "int", "-1"},
    {"PowerCounter", "int", "2147483647"},
    {"DR_0", "int", "999"},
    {"WR_1", "int", "-7"},
    {"DR_0_Progress", "int", "-100"},
    {"LastClaimedDay", "int", "999", "", "tap EnableRewardPanel\ntap ClaimReward\nwait 3"},
    {"LastClaimedDay", "int", "-1", "", "tap EnableRewardPanel\ntap ClaimReward\nwait 3"},
    {"difficulty", "int", "0"},
    {"difficulty", "int", "99"},
    // Money and counts.
    {"Cash", "float", "-1e30"},
    {"Cash", "float", "1e38"},
    {"Cash", "string", "lots"},
    {"Trophies", "int", "-1000"},
    {"TrophiesToAdd", "int", "2147483647", "set-pref Trophies int 2147483000"},
    {"Stars", "int", "-5"},
    {"DailyScoreOwed", "int", "-1000"},
    {"DailyScoreOwed", "int", "2147483647"},
    {"NoAdTime", "float", "-5"},
    {"NoAdTime", "float", "1e30"},
    {"RemoveAdsWatchCount", "int", "-1"},
    // Dates that are none.
    {"Day_Month", "int", "13"},
    {"Day_Day", "int", "0"},
    {"Week_Year", "int", "-40000"},
    {"Week_Month", "int", "2147483647"},
    {"LastClaimedDate", "string", "yesterday"},
    {"LastClaimedDate", "string", ""},
    {"LastOpeningDate", "string", "2027-13-45T99:99:99"},
    {"NotificationTime", "string", "not a time"},
    {"cp_campaign_downloadtime", "string", "tomorrow"},
    {"cp_ref_rate", "float", "-1"},
    {"PlayerName", "int", "5"},
};

/// What closes a panel that opens by itself over the menu.
constexpr std::string_view kClosers[] = {"Cross", "Close", "Hide", "Later", "NoThanks", "NotNow", "Ok"};

struct OddValueTest : support::DriveTest {
  /// Closes what covers the menu, within a few taps, until its play button can be tapped.
  void ReachThePlayButton() {
    // An empty error means that the button was found. Each failed try has already waited for it,
    // which gives panels that open late the time to appear. Nothing is asserted here, so the
    // caller has to check whether the button was reached.
    for (int tries = 0; tries < 8 && !ErrorOf("until button OnClickPlayBtn 3").empty(); ++tries) {
      // Kept in a variable, since a loop over a part of the returned temporary would read it after
      // its end.
      const drive::Json shown = Do("buttons");
      for (const drive::Json& button : shown["buttons"]) {
        const std::string operation = button["operations"].back();
        if (std::ranges::any_of(kClosers, [&](auto closer) { return operation.find(closer) != std::string::npos; })) {
          Do("tap " + operation);
          // One tap per round, because closing a panel changes which buttons are shown and the
          // list is then out of date.
          break;
        }
      }
    }
  }
};

// The parameter comes in through WithParamInterface, as the test base class is already inherited
// from DriveTest.
struct ASavedValueThatDoesNotFit : OddValueTest, testing::WithParamInterface<OddValue> {};

TEST_P(ASavedValueThatDoesNotFit, StillLetsTheMenuReachALevelByTouch) {
  const OddValue& odd = GetParam();
  // The value is planted before the launch, so the game meets it from its first read on. The
  // quotes keep an empty value, or one with spaces such as "not a time", together as one argument.
  Do(fmt::format("set-pref {} {} \"{}\"\n{}\nlaunch\nwait 8", odd.key, odd.type, odd.value, odd.alsoSaved));
  ReachThePlayButton();
  // True if the text is not empty. The panel is opened from the menu, so the menu has to be
  // cleared first, and again afterwards for what the panel left open.
  if (*odd.touches) {
    Do(odd.touches);
    ReachThePlayButton();
  }
  // Ends the test here, as the taps below mean nothing without the button; the dump shows what was
  // on the screen instead.
  ASSERT_EQ(ErrorOf("until button OnClickPlayBtn 3"), "") << Do("buttons").dump();
  Do("tap OnClickPlayBtn\nplay for 6");
  const drive::Json state = Do("state");
  EXPECT_EQ(state["scene"], "GamePlay");
  EXPECT_FALSE(state["levelName"].is_null());
  // Any other scale would mean that the level was reached but stands still or runs at the wrong
  // speed.
  EXPECT_EQ(state["timeScale"], 1.0);
}

INSTANTIATE_TEST_SUITE_P(, ASavedValueThatDoesNotFit, testing::ValuesIn(kOddValues), Name);

/// Remote values come as text, and a value that does not parse counts as 0.
const std::pair<const char*, const char*> kOddRemoteValues[] = {
    {"noAdInterval", "0"}, {"noAdInterval", "-1"},  {"maxLives", "0"},         {"maxLives", "-3"},
    {"maxLives", "1e9"},   {"iAdDelay", "-5"},      {"iAdDelay", "many"},      {"iAdDelay", "1e30"},
    {"cpGame", "99"},      {"cpGame", "-7"},        {"cpGame", "x"},           {"gameDiff", "0"},
    {"gameDiff", "99"},    {"noAdOfferTime", "-1"}, {"noAdOfferTime", "1e30"}, {"lvlSeq", "99"},
    {"lvlSeq", "-1"},      {"playFrstLaunch", "1"}, {"shwChptrOnPlay", "1"},   {"skpIAdNLvlC", "2147483648"},
    {"skpIAdNLvlF", "-9"}, {"rmvIAdBnrN", "-1"},    {"shwLoadingAd", "1"},
};

struct ARemoteValueThatDoesNotFit : OddValueTest, testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(ARemoteValueThatDoesNotFit, NeitherKeepsTheMenuFromALevelNorALostLevelFromItsEnd) {
  const auto& [key, value] = GetParam();
  Do(fmt::format("remote {} \"{}\"\nlaunch\nwait 8", key, value));
  // Some of these values change what comes after the launch, so a missing play button is no
  // failure in itself.
  if (!ErrorOf("until button OnClickPlayBtn 3").empty()) ReachThePlayButton();  // Unless the level has begun.
  // The tap is tried in any case and its error tells the two ways apart: an empty one means that
  // the menu was still open.
  if (ErrorOf("tap OnClickPlayBtn").empty()) {
    Do("wait 2");
    // The answer is ignored, since this button is there only if the first tap opened the chapters
    // and not a level.
    driver.Execute("tap TapToPlay");  // The chapters' own play button, where the menu's opens them.
  }
  Do("play lose\nwait 4");
  // After a lost level there must still be a level to name, whichever way the game went on from
  // it.
  EXPECT_FALSE(Do("state")["levelName"].is_null());
}

// The lambda does the same as Name, for pairs: the second row becomes "1_noAdInterval__1". The
// index is needed here too, as "1" and "-1" differ only by a replaced character.
INSTANTIATE_TEST_SUITE_P(, ARemoteValueThatDoesNotFit, testing::ValuesIn(kOddRemoteValues), [](const auto& info) {
  std::string name = fmt::format("{}_{}_{}", info.index, info.param.first, info.param.second);
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
});

}  // namespace
}  // namespace game
