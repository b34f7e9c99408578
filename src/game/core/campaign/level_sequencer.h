#pragma once

#include "game/core/prelude.h"

namespace game {

struct ChapterLevels {
  static void Describe(Schema<ChapterLevels>& schema);

  std::string chapterName;
  int totalLevels = 0;
  std::vector<std::string> LevelStrings;  ///< In the order of play. Each is the content "Levels/" + its name.
};

/// The chapters and their levels, in a main list and two alternatives. Content gives the main list's chapters and
/// each list's level names in one row, which are dealt out to the chapters as the asset is read.
class LevelSequencer : public Asset {
 public:
  static void Describe(Schema<LevelSequencer>& schema);
  static const LevelSequencer& Sequencer();

  std::vector<std::string> LevelStrings;
  std::vector<std::string> LevelStringAlter;
  std::vector<std::string> LevelStringAlter2;
  std::vector<ChapterLevels> chapters;
  std::vector<ChapterLevels> chaptersAlter1;
  std::vector<ChapterLevels> chaptersAlter2;

  /// The list that a saved level-sequence number chooses.
  const std::vector<ChapterLevels>& ChaptersOf(int sequence) const;

  int LevelCount(int chapter) const { return chapters.at(chapter).totalLevels; }

  /// A level's number counted over all chapters, from 1.
  int OverallLevel(int chapter, int level) const;

  void InitializeChapters();
  void InitializeAlter();
  void InitializeAlter2();

 private:
  void DealLevels(const Node& node);
};

}  // namespace game
