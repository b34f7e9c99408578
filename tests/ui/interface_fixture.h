/*
 * Replaces the game's levels, chapters and economy with small fixed content, then offers tests the
 * steps they share. Content is registered in the constructor, before a launch reads it. A test
 * usually calls Launch or StartLevel, changes the state by Tap or Raise, and reads the result
 * through the driver or the game's singletons.
 */
#pragma once

#include "game/core/saved/userprefs.h"
#include "game/level/levels_manager.h"
#include "game/ui/ui_manager.h"
#include "support/drive_fixture.h"

namespace support {

/// The real game, by touch, over chapters of six and two empty levels that are won and lost on the bus.
class InterfaceTest : public DriveTest {
 protected:
  InterfaceTest() {
    driver.Content().Add("Levels/Empty", R"(
      from: Kits/Level
      LevelController:
        levelEnvironment: {environment: LivingKitchen}
        PlayerStartPos: {at: [5.2, 0, 1.4]}
        PlayerLives: 2
        tasks:
          - {from: Kits/Task/Throw, isReactiveTask: false, objectType: GreenSauce, taskDescription: Turn the tea green!,
             collectString: Grab the sauce!, collectObject: {at: [4.9, 0, 8]}, triggerObject: {at: [4.5, 0, 9]},
             throwTarget: {at: [3.6, 1, 11]}})");
    // Each of the three lists names 8 levels, matching 6 + 2 in the chapters.
    driver.Content().Add("Level Sequencer", R"(
      asset: LevelSequencer
      chapters: [{chapterName: First, totalLevels: 6}, {chapterName: Second, totalLevels: 2}]
      LevelStrings: [Empty, Empty, Empty, Empty, Empty, Empty, Empty, Empty]
      LevelStringAlter: [Empty, Empty, Empty, Empty, Empty, Empty, Empty, Empty]
      LevelStringAlter2: [Empty, Empty, Empty, Empty, Empty, Empty, Empty, Empty])");
    // The coin sums in the tests start from this 50.
    driver.Content().Add("GameData", "{asset: GameData, totalChapters: 2, totalLevels: 6, defaultCash: 50}");
    // No costume waits at the end of a level, unless a test asks for one.
    driver.Content().Add("Economy/Costumes", "{asset: CostumesData, costumes: []}");
    driver.Content().Add("Panels/Chapters", R"(
      from: Panels/ChapterList
      ChapterManager: {chapters: [First], chapterSprites: [🏠, 🌳]}
      children:
        Content/First: {from: Panels/ChapterCard, with: {icon: 🏠}, ChapterInfo: {chapterNum: 0, containBonusLvl: true, bonusCount: 1}})");
  }

  /// To the menu, once the ads have had time to load.
  void Launch(int level = 1) {
    // The level is stored before the launch, so the menu already starts from it.
    Do(fmt::format("set-pref levelNo int {}\nlaunch\nuntil button OnClickPlayBtn\nwait 12", level));
  }

  void PassObjective() { Do("until button FadeObjects\ntap FadeObjects\nwait 1"); }

  void StartLevel(int level = 1) {
    Launch(level);
    Do("tap OnClickPlayBtn");
    PassObjective();
  }

  void Tap(const std::string& operation) { Do(fmt::format("until button {0}\ntap {0}", operation)); }
  // With a limit of 0 seconds the button must be there now; no error means it is. Tap, by
  // contrast, waits for its button.
  bool CanTap(const std::string& operation) { return ErrorOf("until button " + operation + " 0").empty(); }

  // Goes straight to the level's listeners, without playing up to that state.
  void Raise(game::GameStates state) { game::LevelsManager::NotifySubscribers(state); }
  void Win() { Raise(game::GameStates::TargetReached); }

  std::vector<std::string> Texts() { return Do("texts")["texts"]; }
  std::vector<std::string> Events() { return Do("events")["events"]; }
  // A key that is not stored gives a JSON null.
  drive::Json Pref(const std::string& key) { return Do("pref " + key)["value"]; }

  static game::Userprefs& Prefs() { return game::Userprefs::Instance(); }
  static game::UIManager& Hub() { return game::UIManager::Instance(); }
};

}  // namespace support
