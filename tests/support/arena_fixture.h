#pragma once

#include <deque>

#include "game/level/level_controller.h"
#include "game/level/levels_manager.h"
#include "game/player/movement/k_third_person_controller.h"
#include "support/drive_fixture.h"

namespace support {

/// The real gameplay scene, with a level that is a bare floor. The child starts at the origin.
class ArenaTest : public DriveTest {
 protected:
  /// Starts the level, and waits until it can be played. Its one task is to take a pie at (0, 0, 3) and to throw it
  /// from (0, 0, 6) at the object Aim, at (1, 1.5, 9). `task` and `level` are YAML maps that change these.
  void Start(const std::string& task = "{}", const std::string& level = "{}");

  engine::Ref<engine::SceneObject> Spawn(const std::string& yaml);

  /// A trigger 4 m wide, from z = `from` to `to`. `marks` is its layer or tag, as YAML.
  engine::Ref<engine::SceneObject> SpawnZone(const std::string& marks, float from, float to);

  /// Holds the stick until `done`.
  void Steer(engine::Vec2 direction, const std::function<bool()>& done);

  /// Walks north or south to there, and stops.
  void WalkTo(float z);

  /// Starts a power-up of that kind that does nothing by itself.
  void GivePowerUp(game::PowerUps kind);

  /// How often the event has been raised since.
  template <class... Args>
  const int& Count(engine::Event<Args...>& event) {
    int& count = counts_.emplace_back();
    event.Add([&count](const Args&...) { ++count; });
    return count;
  }

  static game::LevelsManager& Hub() { return game::LevelsManager::Instance(); }
  static engine::SceneObject& Child() { return *Hub().Player; }
  static game::kThirdPersonController& Controller() { return *game::kThirdPersonController::Instance(); }
  static engine::Animator& Rig() { return *Child().GetComponentInChildren<engine::Animator>(engine::Include::Hidden); }

  ~ArenaTest() override;

 private:
  std::deque<int> counts_;
};

}  // namespace support
