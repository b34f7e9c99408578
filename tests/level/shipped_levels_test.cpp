/*
 * Checks the shipped content: each listed level can be won, the levels together use the known
 * items and layouts, no two share a route, and random touches leave a way back into play.
 * LevelNames reads the names from the content, and each becomes a test of its own. The content
 * checks walk the raw nodes without starting the game, while the others drive it with text
 * commands and read JSON answers. After the monkey, GetOutAndWin picks a button by the order of
 * kWayOut, tap by tap, until it can win a level.
 */
#include "game/core/campaign/game_data.h"
#include "game/core/campaign/level_sequencer.h"
#include "game/level/definition/level_types.h"
#include "support/drive_fixture.h"

namespace game {
namespace {

// Opens a library of its own because the names are needed while tests are being registered, before
// a fixture has a driver. It reads just the first sequence; a test below holds the other two to
// the same set of names.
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
    // The preferences are set before the level loads, so it is entered at this difficulty and
    // without cash.
    Do(fmt::format("set-pref difficulty int {}\nset-pref Cash float 0\nlevel {}\nplay win\nwait 6", difficulty,
                   GetParam()));
    EXPECT_THAT(driver.Events().sent, testing::Not(testing::Contains(testing::HasSubstr("rAd:Show"))));
    // Ends the game, so that the second difficulty begins from a new start.
    Do("quit");
  }
}

// The level's name becomes the end of the test's name, so GoogleTest needs it to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, ShippedLevel, testing::ValuesIn(LevelNames()), [](const auto& info) { return info.param; });

/// Every value of one of `keys` anywhere in a level, so that craft steps, either-or tasks and options count too.
void CollectValues(const Node& node, const std::set<std::string_view>& keys, std::set<std::string>& found) {
  // A node that is not a map gives an empty span here, and one that is not a list does so below,
  // so a scalar ends the recursion.
  for (const Node::Entry& entry : node.IsMap() ? node.Entries() : std::span<const Node::Entry>()) {
    // A key whose value is a map or list adds nothing itself, but the next line still searches
    // inside it.
    if (keys.contains(entry.key) && entry.value.IsScalar()) found.insert(entry.value.Text());
    CollectValues(entry.value, keys, found);
  }
  for (const Node& item : node.IsList() ? node.Items() : std::span<const Node>()) CollectValues(item, keys, found);
}

template <ScopedEnum E>
std::set<std::string> MemberNames() {
  std::set<std::string> names;
  for (const E value : EnumValues<E>()) names.insert(EnumName(value));
  return names;
}

TEST(ShippedLevelContent, PlaysEveryPrankItemAndStandsInEveryLayout) {
  ContentLibrary content(app::ContentFolders());
  std::set<std::string> items;
  std::set<std::string> layouts;
  for (const std::string& name : LevelNames()) {
    CollectValues(content.Get("Levels/" + name), {"objectType", "option1", "option2"}, items);
    CollectValues(content.Get("Levels/" + name), {"environment"}, layouts);
  }
  // A superset leaves room for option values that are no ObjectType. The layouts must match
  // exactly, so a name the enum lacks fails as well.
  EXPECT_THAT(items, testing::IsSupersetOf(MemberNames<ObjectType>()));
  EXPECT_THAT(layouts, testing::ContainerEq(MemberNames<Environments>()));
}

/// What gets a player out of wherever a monkey left the game, most wanted first; never what costs or leaves it.
constexpr std::string_view kWayOut[] = {"CloseAd",  "Cross", "Close",  "Back",   "Home", "Resume",
                                        "NoThanks", "Later", "NotNow", "LoseIt", "Skip", "Ok",
                                        "Continue", "Next",  "Claim",  "Collect"};
// An operation with one of these in its name is no way out even if it also matches kWayOut:
// "Claim2X" would match "Claim" and still be refused.
constexpr std::string_view kCosts[] = {"WatchAd", "ClickAd", "2X", "Buy", "Download", "Plus", "Cash", "RateNow"};

struct ShippedLevels : support::DriveTest {
  // A button can carry several operations; all of them go into one flat list, in the order shown.
  std::vector<std::string> Operations() {
    const drive::Json shown = Do("buttons");
    std::vector<std::string> operations;
    for (const drive::Json& button : shown["buttons"]) {
      for (const drive::Json& operation : button["operations"]) operations.push_back(operation);
    }
    return operations;
  }

  /// Taps its way to the menu's play button or into a level, within a bounded number of steps, and wins there.
  void GetOutAndWin() {
    std::vector<std::string> tapped;
    // Each pass acts or waits once and looks again, so a loop of panels that lead to each other
    // ends after 40 steps.
    for (int step = 0; step < 40; ++step) {
      const drive::Json state = Do("state");
      if (state["adOpen"] == true) {
        Do("skip-ad 10");
        continue;
      }
      const std::vector<std::string> operations = Operations();
      const auto has = [&](std::string_view operation) { return std::ranges::count(operations, operation) > 0; };
      // A level's name alone is not enough: one of its controls must be on screen too, or a panel
      // may still be in the way.
      const bool inLevel =
          !state["levelName"].is_null() && (has("OnClickPauseBtn") || has("PauseRun") || has("FadeObjects"));
      if (has("OnClickPlayBtn") || inLevel) {
        Do("play win 400");
        return;
      }
      if (has("TapToPlay")) {
        Do("tap TapToPlay\nwait 2");
        continue;
      }
      // The order of kWayOut decides, not that of the buttons: with "Skip" and "CloseAd" both
      // shown, "CloseAd" comes first.
      const auto out = std::ranges::find_if(kWayOut, [&](std::string_view way) {
        return std::ranges::any_of(operations, [&](const std::string& operation) {
          return operation.find(way) != std::string::npos &&
                 std::ranges::none_of(kCosts, [&](auto cost) { return operation.find(cost) != std::string::npos; });
        });
      });
      if (out == std::end(kWayOut)) {
        // A full-screen ad lists no buttons, and `adOpen` tells only of some: close it as a player would.
        if (!ErrorOf("skip-ad 3").empty()) Do("wait 2");
        continue;
      }
      const std::string choice = *std::ranges::find_if(
          operations, [&](const std::string& operation) { return operation.find(*out) != std::string::npos; });
      tapped.push_back(choice);
      Do("tap " + choice + "\nwait 1");
    }
    // FAIL returns from this helper alone, so the caller has to ask HasFatalFailure before it goes
    // on.
    FAIL() << "no way out after " << testing::PrintToString(tapped) << "; showing "
           << testing::PrintToString(Operations());
  }
};

TEST_F(ShippedLevels, AreAllInEverySequenceAndCountedInTheGameData) {
  Do("open Day");
  const LevelSequencer& sequencer = LevelSequencer::Sequencer();
  std::vector<std::string> files;
  // Cuts the folder off: "Levels/Main" becomes "Main", the form the sequences use.
  for (const std::string& name : driver.Content().Names("Levels/*")) files.push_back(name.substr(name.find('/') + 1));
  for (const auto& names : {sequencer.LevelStrings, sequencer.LevelStringAlter, sequencer.LevelStringAlter2}) {
    // Order is free, but a level left out, listed twice or without a file fails.
    EXPECT_THAT(names, testing::UnorderedElementsAreArray(files));
  }
  EXPECT_EQ(GameData::Data().totalChapters, std::ssize(sequencer.chapters));
  EXPECT_EQ(GameData::Data().totalLevels, std::ssize(files));
}

/// Every value of `key` anywhere under `node`, as written.
void Gather(const Node& node, std::string_view key, std::set<std::string>& found) {
  if (node.IsList()) {
    for (const Node& item : node.Items()) Gather(item, key, found);
  } else if (node.IsMap()) {
    for (const Node::Entry& entry : node.Entries()) {
      if (entry.key == key && entry.value.IsScalar()) found.insert(entry.value.Text());
      Gather(entry.value, key, found);
    }
  }
}

/// Where the clips that `Kits/Target` names by `reaction` live.
constexpr std::string_view kSharedReactions = "Clips/Reactions/";

// Writes a position as text for comparing routes: [5, 6.5, 60] gives "5.0 6.5 60.0 ". Rounding to
// one decimal makes nearly equal places the same, and a marker that is absent or has no `at` gives
// "-".
std::string Place(const Node* marker) {
  const Node* at = marker ? marker->Find("at") : nullptr;
  if (!at) return "-";
  std::string place;
  for (const Node& number : at->Items()) place += fmt::format("{:.1f} ", number.Number());
  return place;
}

TEST(ShippedLevelContent, NoTwoShareLayoutAndRouteAndNoReactionEndsMoreThanFour) {
  ContentLibrary content(app::ContentFolders());
  std::map<std::string, std::string> levelOfRoute;
  std::map<std::string, std::vector<std::string>> levelsOfReaction;
  for (const std::string& name : LevelNames()) {
    const Node& level = content.Get("Levels/" + name);
    const Node& controller = level.At("LevelController");
    // The key is the layout, then a "from > to; " pair for each task in order, so the same stops
    // in another order make a different route.
    std::string route = controller.At("levelEnvironment").At("environment").Text() + ":";
    for (const Node& task : controller.At("tasks").Items()) {
      route += Place(task.Find("collectObject")) + "> " + Place(task.Find("triggerObject")) + "; ";
    }
    // emplace keeps the earlier entry on a clash, so the message can name the level that had the
    // route first.
    const auto [clash, isNew] = levelOfRoute.emplace(route, name);
    EXPECT_TRUE(isNew) << name << " takes the layout and route of " << clash->second;

    // A set, so a reaction that a level names several times is taken once.
    std::set<std::string> reactions;
    Gather(level, "reaction", reactions);
    Gather(level, "endReactionAnim", reactions);
    std::set<std::string> cutScenes;  // A level's own, so they end no other.
    Gather(level, "reactionPlayable", cutScenes);
    Gather(level, "successTimeline", cutScenes);
    EXPECT_FALSE(reactions.empty() && cutScenes.empty()) << name << " ends in no reaction";
    // Taken by value because the folder is cut off, which makes the full path and the bare name
    // count as one reaction.
    for (std::string reaction : reactions) {
      if (reaction.starts_with(kSharedReactions)) reaction.erase(0, kSharedReactions.size());
      levelsOfReaction[reaction].push_back(name);
    }
  }
  for (const auto& [reaction, levels] : levelsOfReaction) {
    EXPECT_LE(levels.size(), 4u) << reaction << " ends " << fmt::format("{}", fmt::join(levels, ", "));
  }
}

// From a fresh save and a rich one, after each stretch touch must still reach a level and win it.
TEST_F(ShippedLevels, AndTheMenusSurviveAMonkey) {
  // The empty string sets nothing and stands for the fresh save.
  for (const char* save : {"", "set-pref Cash float 100000\nset-pref Gems float 100000"}) {
    Do(save);
    Do("launch\nuntil button OnClickPlayBtn 60");
    // The second stretch starts from wherever the first win left the game.
    for (int stretch = 0; stretch < 2; ++stretch) {
      Do("monkey 300");
      GetOutAndWin();
      if (HasFatalFailure()) return;
    }
    Do("quit");
  }
}

}  // namespace
}  // namespace game
