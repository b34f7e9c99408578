/*
 * Both starters register content under Test/ names first and then start the arena level with a Run
 * child built from it, handing that child to the LevelController as its MiniGameObject.
 */
#include "support/run_fixture.h"

namespace support {

using namespace game;

void RunTest::StartKart(const std::string& track, float finish) {
  // The text passes through fmt::format, so literal YAML braces are doubled; `finish` fills the
  // first placeholder and `track` the second.
  driver.Content().Add("Test/Track", fmt::format(R"(
from: Minigames/KartRun
children:
  Hurdles: none
  Pickups: none
  Scenery: none
  Finish: {{at: [{}, 0, 0]}}
  Test: {{children: {}}}
)",
                                                 finish, track));
  Start("{}", R"({LevelController: {minigamePlace: Start, minigameType: Karting, MiniGameObject: Run},
                  children: {Run: {from: Test/Track, at: [0, 0, -300]}}})");
}

void RunTest::StartFlight(const std::string& changes) {
  // The changes are content of their own, listed after the template in `from`.
  driver.Content().Add("Test/Flight", "from: Minigames/FlightRun");
  driver.Content().Add("Test/FlightChanges", changes);
  Start("{}", R"({LevelController: {minigamePlace: Start, minigameType: Flying, MiniGameObject: Run},
                  children: {Run: {from: [Test/Flight, Test/FlightChanges], at: [-300, 0, -600]}}})");
}

void RunTest::Until(const std::function<bool()>& done, double seconds) { driver.Until(done, seconds, "the run"); }

double RunTest::Now() const { return Clock::Time(); }

}  // namespace support
