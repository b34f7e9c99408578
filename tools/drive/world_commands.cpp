/*
 * Starts, stops and steers the app, and sets the conditions around it. Launch and OpenLevel both
 * go through OpenScene, which launches the app if need be, loads the scene at once and runs one
 * frame. The clock, network and focus are written into the driver's World and then applied. Saved
 * values are read from the running app or from its data folder, but written only while the app is
 * down.
 */
#include <cstdio>

#include "drive/commands.h"
#include "engine/base/text/text.h"
#include "engine/content/content.h"
#include "engine/device/preferences.h"
#include "engine/scene/scene_manager.h"
#include "game/core/campaign/level_sequencer.h"
#include "game/core/saved/userprefs.h"
#include "game/core/scenes.h"
#include "game/level/levels_manager.h"

namespace drive {
namespace {

using namespace engine;

void OpenScene(Driver& driver, const std::string& scene) {
  // A running app only changes its scene. For a fresh one, a name that is not in the enum parses
  // to an empty optional, which compares as less than any value, so nothing is instantiated for
  // it.
  if (!driver.IsRunning()) {
    driver.Launch();
    // The game's later scenes count on what the first one leaves behind.
    if (ParseEnum<game::Scenes>(scene) > game::Scenes::Intro) Instantiate("Core/Lasting");
  }
  SceneManager::LoadNow(scene);
  driver.Frame();
}

void Launch(Call& call) {
  call.driver.Launch();
  OpenScene(call.driver, app::App::kFirstScene);
}

void Kill(Call& call) {
  // The run has to be abandoned before Quit, as it is reached through the app.
  call.driver.App().Run().Abandon();
  call.driver.Quit();
}

template <class Number>
Number Parsed(const std::string& word) {
  const std::optional<Number> number = ParseNumber<Number>(word);
  if (!number) Fail("'{}' is not a number of that type", word);
  return *number;
}

/// Starts it at once, from the saved data as it is but for the place in the chapters.
void OpenLevel(Call& call) {
  if (!call.driver.IsRunning()) OpenScene(call.driver, "Day");
  const std::vector<game::ChapterLevels>& chapters = game::LevelSequencer::Sequencer().chapters;
  for (int chapter = 0; chapter < std::ssize(chapters); ++chapter) {
    const std::vector<std::string>& names = chapters[chapter].LevelStrings;
    const auto found = std::ranges::find(names, call.words[0]);
    if (found == names.end()) continue;

    // The place, the menu flag and the time scale are all set before OpenScene, whose load and
    // first frame already go by them.
    game::Userprefs& prefs = game::Userprefs::Instance();
    // Chapters count from 0 but levels from 1, so the third name of the first chapter is (0, 3).
    prefs.levelPrefs.MoveTo(chapter, static_cast<int>(found - names.begin()) + 1);
    prefs.ShowMainMenu = false;
    Clock::SetTimeScale(1);
    OpenScene(call.driver, "GamePlay");
    // Ends the search at the first chapter that has the name, so the failure below is reached only
    // when none has it.
    return call.driver.Until([] { return game::LevelsManager::Instance().HasStarted(); }, 5, "the level");
  }
  Fail("no chapter has the level '{}'", call.words[0]);
}

void SetPref(Call& call) {
  // A running app reads its own Preferences::Current(), which a change to the file would not
  // reach.
  if (call.driver.IsRunning()) Fail("the app is running");
  const std::string &key = call.words[0], &type = call.words[1], &text = call.words[2];
  Preferences saved;
  saved.Open(call.driver.GetOptions().dataFolder);
  // Numbers must parse as a whole or the command fails, and any type but int and float is kept as
  // text.
  saved.Set(key, type == "int" ? Parsed<int>(text) : type == "float" ? Parsed<float>(text) : SavedValue(text));
  if (!saved.Flush()) Fail("the save file could not be written: see the log");
}

void Pref(Call& call) {
  Preferences saved;
  if (!call.driver.IsRunning()) saved.Open(call.driver.GetOptions().dataFolder);
  // This creates the entry as null, and it stays null when the key is not found.
  Json& answer = call.answer["value"];
  if (const SavedValue* value = (call.driver.IsRunning() ? Preferences::Current() : saved).Find(call.words[0])) {
    std::visit([&](const auto& typed) { answer = typed; }, *value);
    // By way of its shortest text, so that 0.1 does not come back as 0.10000000149.
    if (answer.is_number_float()) answer = ParseNumber<double>(fmt::to_string(std::get<float>(*value))).value_or(NAN);
  }
}

void SetClock(Call& call) {
  using namespace std::chrono;
  unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char extra = 0;
  // The last %c catches anything after the seconds: a trailing "Z" makes the count 7, and the time
  // is refused.
  const bool read =
      std::sscanf(call.words[0].c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%c", &y, &mo, &d, &h, &mi, &s, &extra) == 6;
  const year_month_day date = year(static_cast<int>(y)) / month(mo) / day(d);
  // The ranges are checked here because the pattern limits only the number of digits. 2027-02-30
  // reads well, but is not a date.
  if (!read || !date.ok() || h > 23 || mi > 59 || s > 59) Fail("write the time as 2027-03-01T09:30:00");
  call.driver.GetWorld().clockSetTo = sys_days(date) + hours(h) + minutes(mi) + seconds(s);
  // Goes back to zero with each new time, so that frames are counted from the moment of setting.
  call.driver.GetWorld().framesSinceClockSet = 0;
  call.driver.ApplyWorld();
}

template <bool Driver::World::*Switch>
void SetSwitch(Call& call) {
  // Anything but "on" switches it off.
  call.driver.GetWorld().*Switch = call.words[0] == "on";
  call.driver.ApplyWorld();
}

const Commands commands{
    {"launch", Launch},
    {"open SCENE", [](Call& call) { OpenScene(call.driver, call.words[0]); }},
    {"level NAME", OpenLevel},
    {"quit", [](Call& call) { call.driver.Quit(); }},
    {"kill", Kill},
    {"set-pref KEY int|float|string VALUE", SetPref},
    {"pref KEY", Pref},
    {"clock TIME", SetClock},
    {"network on|off", SetSwitch<&Driver::World::network>},
    {"focus on|off", SetSwitch<&Driver::World::focus>},
    {"wait SECONDS", [](Call& call) { call.driver.Wait(call.Seconds(0)); }},
};

}  // namespace
}  // namespace drive
