#include "game/ui/menu/chapter_manager.h"

#include "game/core/game_data.h"
#include "game/core/level_sequencer.h"
#include "game/core/userprefs.h"

namespace game {
namespace {

const Registered<ChapterManager, ChapterInfo> registered;

}  // namespace

void ChapterInfo::Describe(Schema<ChapterInfo>& schema) {
  using Self = ChapterInfo;
  schema.RequiredFields<&Self::chapterNum, &Self::ChapterText, &Self::barFill, &Self::levelCountText>();
  schema.Fields<&Self::containBonusLvl, &Self::bonusCount>();
}

void ChapterInfo::Init(int totalCount) {
  ChapterText->text = ChapterManager::Instance().GetChapterName(chapterNum);
  int completed = 0;
  for (int level = 1; level <= totalCount; ++level) {
    completed += Userprefs::Instance().levelPrefs.GetLevelCompleteStatus(chapterNum, level);
  }
  barFill->SetFillAmount(1.0f * completed / totalCount);
  levelCountText->text = fmt::format("{}/{}", completed, totalCount);
}

void ChapterManager::Describe(Schema<ChapterManager>& schema) {
  schema.Extends<GenericSingleton>();
  schema.Fields<&ChapterManager::chapters, &ChapterManager::chapterSprites>();
}

void ChapterManager::Init() {
  for (const Ref<ChapterInfo>& card : chapters) card->Init(GetLevelCount(card->chapterNum));
}

bool ChapterManager::CheckBonus(int chapNum, int level) const {
  const int repeat = GameData::Data().bonusRepeatIndex;
  if (repeat == 0 || chapNum >= std::ssize(chapters)) return false;
  const ChapterInfo& card = *chapters.at(chapNum);
  return card.containBonusLvl && level % repeat == 0 && level <= repeat * card.bonusCount;
}

int ChapterManager::GetLevelCount(int chapNum) const {
  const int sequence = Userprefs::Instance().levelPrefs.curLevelSequence;
  return LevelSequencer::Sequencer().ChaptersOf(sequence).at(chapNum).totalLevels;
}

std::string ChapterManager::GetChapterName(int chapNum) const {
  return LevelSequencer::Sequencer().chapters.at(chapNum).chapterName;
}

}  // namespace game
