/*
 * Turns three flat lists of level names into chapters that each hold their own names. Once the
 * asset is read, DealLevels checks the lists, copies the chapters for the two alternatives, and
 * deals each list into its own set. Lookups then pick a set with ChaptersOf, or number a level
 * across chapters with OverallLevel.
 */
#include "game/core/campaign/level_sequencer.h"

#include <algorithm>

namespace game {
namespace {

const Registered<LevelSequencer> registered;

// Takes names in order: chapters of 2 and 3 levels get names 0 to 1 and 2 to 4. Clearing first
// lets a set be dealt again without doubling its names.
void Deal(const std::vector<std::string>& names, std::vector<ChapterLevels>& chapters) {
  std::size_t next = 0;
  for (ChapterLevels& chapter : chapters) {
    chapter.LevelStrings.clear();
    for (int i = 0; i < chapter.totalLevels; ++i) chapter.LevelStrings.push_back(names.at(next++));
  }
}

}  // namespace

void ChapterLevels::Describe(Schema<ChapterLevels>& schema) {
  schema.RequiredFields<&ChapterLevels::chapterName, &ChapterLevels::totalLevels>();
}

void LevelSequencer::Describe(Schema<LevelSequencer>& schema) {
  using Self = LevelSequencer;
  schema.RequiredFields<&Self::chapters, &Self::LevelStrings, &Self::LevelStringAlter, &Self::LevelStringAlter2>();
  schema.AfterRead<&Self::DealLevels>();
}

const LevelSequencer& LevelSequencer::Sequencer() { return *Content::Load<LevelSequencer>("Level Sequencer"); }

void LevelSequencer::DealLevels(const Node& node) {
  // The empty test has to come first, because the minimum of an empty range is undefined.
  if (chapters.empty() || std::ranges::min(chapters, {}, &ChapterLevels::totalLevels).totalLevels < 1) {
    node.Fail("there must be a chapter, and a level in each");
  }
  // Level 0 of the chapter after the last adds up every chapter's count.
  const int total = OverallLevel(std::ssize(chapters), 0);
  for (const std::vector<std::string>* names : {&LevelStrings, &LevelStringAlter, &LevelStringAlter2}) {
    if (std::ssize(*names) != total)
      node.Fail("the chapters hold {} levels, but a list names {}", total, names->size());
    for (const std::string& name : *names) {
      if (!Content::Exists("Levels/" + name)) node.Fail("there is no level '{}'", name);
    }
  }
  // The copies must be made before dealing, since they give the alternatives their chapter names
  // and level counts.
  chaptersAlter1 = chaptersAlter2 = chapters;
  InitializeChapters();
  InitializeAlter();
  InitializeAlter2();
}

// Any number but 2 or 3 gives the main list.
const std::vector<ChapterLevels>& LevelSequencer::ChaptersOf(int sequence) const {
  return sequence == 3 ? chaptersAlter2 : sequence == 2 ? chaptersAlter1 : chapters;
}

// If chapter 0 has 10 levels, level 3 of chapter 1 is 13. A chapter past the end adds all the
// counts.
int LevelSequencer::OverallLevel(int chapter, int level) const {
  for (int earlier = 0; earlier < std::min<int>(chapter, chapters.size()); ++earlier) level += LevelCount(earlier);
  return level;
}

void LevelSequencer::InitializeChapters() { Deal(LevelStrings, chapters); }
void LevelSequencer::InitializeAlter() { Deal(LevelStringAlter, chaptersAlter1); }
void LevelSequencer::InitializeAlter2() { Deal(LevelStringAlter2, chaptersAlter2); }

}  // namespace game
