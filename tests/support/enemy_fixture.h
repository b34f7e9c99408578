/*
 * Adds guards to the arena and gives tests short ways to reach them, read their state and pose,
 * and wait for a change. StartWith has to run first, because the guards are looked up in the
 * current level by their index in its list.
 */
#pragma once

#include "game/ai/enemy_ai.h"
#include "game/ai/field_of_view.h"
#include "game/ai/fsm/base_state_machine.h"
#include "game/progression/quests/quests_manager.h"
#include "support/arena_fixture.h"

namespace support {

/// The arena with grown-ups in it.
class EnemyTest : public ArenaTest {
 protected:
  /// Starts it with a Brumley for each of these changes to a `wanderAI` record, who stands guard unless they say more.
  void StartWith(const std::vector<std::string>& wanderers, const std::string& task = "{}") {
    driver.Content().Add("Guard", "{characterType: Brumley, behaviourType: Rotation, walkSpeed: 1.2, runSpeed: 4}");
    std::string records;
    // The changes follow `from`, so they win over the Guard record: "walkSpeed: 2" becomes {from:
    // Guard, walkSpeed: 2}.
    for (const std::string& changes : wanderers) records += "{from: Guard, " + changes + "},";
    Start(task, "LevelController: {wanderAI: [" + records + "]}");
    // Added after Start, so quests done while the level loads are not collected.
    game::QuestsManager::QuestActionDone.Add([this](game::QuestsType done) { quests.push_back(done); });
  }

  static game::EnemyAI& Enemy(int index = 0) { return *Hub().curLevel->AI.at(index); }
  static engine::SceneObject& Body(int index = 0) { return Enemy(index).Object(); }
  static game::FieldOfView& Sight() { return *Body().GetComponent<game::FieldOfView>(); }

  static game::AIStates StateOf(const engine::SceneObject& character) {
    return character.GetComponent<game::FSM::BaseStateMachine>()->CurrentState()->state;
  }
  static std::string_view PoseOf(const engine::SceneObject& character) {
    return character.GetComponent<engine::Animator>()->State().name;
  }

  void TakeTheItemAndThrowIt() {
    const int& throws = Count(game::LevelsManager::PlayerThrowEvent);
    // `throws` refers to a live counter. Walking north passes the pie at z = 3 and then the
    // throwing place at z = 6.
    Steer({0, 1}, [&] { return throws > 0; });
  }

  void WaitFor(game::AIStates state, double seconds = 10, int index = 0) {
    driver.Until([&] { return StateOf(Body(index)) == state; }, seconds, engine::EnumName(state));
  }

  ~EnemyTest() override {
    // The quest handler writes into `quests`, which is gone by the time the base destructor runs.
    if (driver.IsRunning()) driver.Quit();
  }

  std::vector<game::QuestsType> quests;
};

}  // namespace support
