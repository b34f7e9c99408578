/*
 * Builds a bare level from small YAML records, opens it through the play button and moves the
 * child by holding a stick. The records of a test come last in their `from` lists, so they change
 * the base ones. Start must run before the walking and power-up helpers, which reach the player
 * through the hub.
 */
#include "support/arena_fixture.h"

#include "drive/fingers.h"
#include "game/player/powerups/power_up.h"
#include "game/player/powerups/power_up_controller.h"

namespace support {
namespace {

using namespace game;

constexpr const char* kPie = R"(
objectType: Pie
collectObject: {at: [0, 0, 3]}
triggerObject: {at: [0, 0, 6]}
throwTarget: Aim
throwAngle: 45
reactionCamPos: {at: [1, 2, 4]}
)";

constexpr const char* kLevel = R"(
from: Kits/Level
LevelController:
  levelEnvironment: {environment: Gym}
  PlayerStartPos: {at: 0}
  showLevelObjective: false
  tasks: {from: [Arena/Pie, Arena/Task]}
children:
  Aim: {at: [1, 1.5, 9]}
)";

// The box is 1 high and centred at -0.5, so its top is at y = 0. It reaches 30 m each way from the
// origin.
constexpr const char* kFloor = R"(
children:
  Floor: {layer: Ground, NavSurface: {}, BoxCollider: {center: [0, -0.5, 0], size: [60, 1, 60]}}
)";

}  // namespace

// The handlers that count must go before the counts do.
ArenaTest::~ArenaTest() {
  // counts_ dies right after this body, before the base destructor could quit the game.
  if (driver.IsRunning()) driver.Quit();
}

void ArenaTest::Start(const std::string& task, const std::string& level) {
  ContentLibrary& content = driver.Content();
  content.Add("Arena/Pie", kPie);
  content.Add("Arena/Task", task);
  content.Add("Arena/Level", kLevel);
  content.Add("Arena/Changes", level);
  content.Add("Levels/Arena", "from: [Arena/Level, Arena/Changes]");
  content.Add("Environment/Day/Gym", kFloor);
  // Every slot in every sequence names Arena, so whichever one is picked leads to this level.
  content.Add("Level Sequencer",
              R"({asset: LevelSequencer, chapters: {chapterName: Arena, totalLevels: 2}, LevelStrings: [Arena, Arena],
                                    LevelStringAlter: [Arena, Arena], LevelStringAlter2: [Arena, Arena]})");
  Do("open GamePlay\nuntil button OnClickPlayBtn\ntap OnClickPlayBtn\nwait 1.5");
}

Ref<SceneObject> ArenaTest::Spawn(const std::string& yaml) {
  driver.Content().Add("Spawned", yaml);
  return Instantiate("Spawned");
}

// From 2 to 6 gives a centre at z = 4 and a length of 4. The two ends may come in either order.
Ref<SceneObject> ArenaTest::SpawnZone(const std::string& marks, float from, float to) {
  return Spawn(fmt::format("{{{}, at: [0, 0, {}], BoxCollider: {{isTrigger: true, size: [4, 2, {}]}}}}", marks,
                           (from + to) / 2, std::abs(to - from)));
}

void ArenaTest::Steer(Vec2 direction, const std::function<bool()>& done) {
  drive::Thumb thumb;
  driver.Until(
      [&] {
        if (done()) return true;
        thumb.Hold(direction);
        return false;
      },
      drive::Driver::kDefaultTimeout, "the end of the walk");
}

void ArenaTest::WalkTo(float z) {
  const float way = z > Child().Position().z ? 1 : -1;
  // Multiplying by `way` lets one test serve both directions: going south from 6 to 3, it holds
  // once z is 3 or less.
  Steer({0, way}, [&] { return (Child().Position().z - z) * way >= 0; });
  driver.Wait(0.3);
}

void ArenaTest::GivePowerUp(PowerUps kind) {
  const Ref<PowerUp> idle = SceneObject::Create("PowerUp")->AddComponent<PowerUp>();
  idle->power = kind;
  // The blank power-up takes the slot whose index is the enum value, so starting that kind runs no
  // effect of its own.
  Hub().powerController->powerUps.at(static_cast<int>(kind)) = idle;
  Hub().SetPowerUp(static_cast<int>(kind));
}

}  // namespace support
