/*
 * Plays the game by itself, with a bot that has an aim or with random input. PlayOut is the common
 * loop for the play commands: it listens for the end of the level while it steps frames, and its
 * callers either report the outcome or fail on the wrong one. Monkey goes by the world's clock
 * instead and does not care how a level ends.
 */
#include "drive/bot/bot.h"
#include "drive/commands.h"
#include "engine/device/screen.h"
#include "game/core/campaign/level_sequencer.h"
#include "game/level/levels_manager.h"

namespace drive {
namespace {

using namespace game;

constexpr double kPlayTimeout = 300;
constexpr double kStuckAfter = 20;

/// "won", "lost" or "stuck".
std::string PlayOut(Call& call, Bot::Style style) {
  // Both handlers write to this local and are registered under its address, so they must not be
  // called after PlayOut returns.
  struct Listener : Tracked {
    std::string outcome;
  } listener;
  call.driver.App();
  LevelsManager::LevelCompleted.Add(&listener, [&] { listener.outcome = "won"; });
  LevelsManager::LevelFail.Add(&listener, [&] { listener.outcome = "lost"; });

  Bot bot(call.driver, style);
  const long frames = std::lround(call.Seconds(0, kPlayTimeout) / Driver::kFrameSeconds);
  long frame = 0;
  for (; frame < frames && listener.outcome.empty(); ++frame) {
    // Only the careless style gives up early. The outcome is then still empty and comes back as
    // "stuck", just as when the time runs out.
    if (style == Bot::Style::Careless && bot.SecondsStuck() > kStuckAfter) break;
    bot.Act();
    call.driver.Frame();
    call.driver.App();
  }
  // Counted from frames, so this is time in the game and not the time that the command took.
  call.answer["seconds"] = std::round(frame * Driver::kFrameSeconds);
  return listener.outcome.empty() ? "stuck" : listener.outcome;
}

void PlayFor(Call& call, Bot::Style style, std::string_view wanted) {
  const std::string outcome = PlayOut(call, style);
  if (outcome == "stuck") Fail("the level has not ended in time");
  if (outcome != wanted) Fail("the level was {}", outcome);
}

/// Plays to win for that long, whatever comes of it: for a screenshot on the way.
void PlayOn(Call& call) { call.answer["outcome"] = PlayOut(call, Bot::Style::Win); }

void Monkey(Call& call) {
  Driver& driver = call.driver;
  driver.App();
  // The same seed at the same frame repeats the same input, while a second call later in the run
  // gets another sequence.
  Random chance(driver.GetOptions().seed + Clock::FrameCount());
  const auto anywhere = [&] { return Vec2(chance.Value(), chance.Value()) * Screen::Size(); };
  const Driver::World before = driver.GetWorld();
  const UtcTime end = before.Now() + std::chrono::milliseconds(std::lround(call.Seconds(0) * 1000));

  while (driver.GetWorld().Now() < end && driver.IsRunning()) {
    const float roll = chance.Value();
    const std::vector<Tappable> buttons = Tappables();
    // Without buttons a low roll falls through to the next branch, so a tap anywhere then has a
    // chance of 45 percent instead of 10.
    if (roll < 0.35f && !buttons.empty()) {
      TapAt(driver, chance.Pick(buttons).point);
    } else if (roll < 0.45f) {
      TapAt(driver, anywhere());
    } else if (roll < 0.55f) {
      // Drawn in a statement of its own, because the order in which arguments are evaluated is not
      // fixed and a seed must give the same drag everywhere.
      const Vec2 from = anywhere();
      Drag(driver, from, anywhere(), 0.2);
    } else if (roll < 0.94f) {
      Thumb thumb;
      const Vec2 direction = Normalized(chance.InsideUnitCircle());
      for (int frames = chance.Range(10, 120); frames > 0 && thumb.Hold(direction); --frames) driver.Frame();
    } else if (roll < 0.97f) {
      driver.Execute("focus off");
      driver.Wait(chance.Range(0.f, 5.f));
      driver.Execute("focus on");
    } else {
      driver.Execute(chance.Chance(0.3f) ? "network off" : "network on");
    }
    driver.Wait(chance.Range(0.f, 0.4f));
  }
  // Focus is put back within its own branch, so only the network can be left changed.
  driver.Execute(before.network ? "network on" : "network off");
}

void ShowLevels(Call& call) {
  const bool wasRunning = call.driver.IsRunning();
  // An app that is launched just to read the chapters is quit again at the end, and one that was
  // running stays up.
  if (!wasRunning) call.driver.Launch();
  for (const ChapterLevels& chapter : LevelSequencer::Sequencer().chapters)
    call.answer["chapters"].push_back(chapter.LevelStrings);
  if (!wasRunning) call.driver.Quit();
}

const Commands commands{
    {"play win [SECONDS]", [](Call& call) { PlayFor(call, Bot::Style::Win, "won"); }},
    {"play lose [SECONDS]", [](Call& call) { PlayFor(call, Bot::Style::Lose, "lost"); }},
    {"play careless [SECONDS]", [](Call& call) { call.answer["outcome"] = PlayOut(call, Bot::Style::Careless); }},
    {"play for SECONDS", PlayOn},
    {"monkey SECONDS", Monkey},
    {"levels", ShowLevels}};

}  // namespace
}  // namespace drive
