/*
 * Fills the cards of the chapter menu, opens the level grid of a chapter, and unlocks chapters
 * through rewarded videos. ChapterManager::Init hands the level count to the cards, and
 * ShowChapterLevels rebuilds the grid from LevelButton templates. A card that asks for a video
 * leaves its number in the manager's clickedChapter; the reward event goes to the enabled cards,
 * and the one with that number acts on it. Locks, ad counts and completed levels are kept in the
 * saved levelPrefs.
 */
#include "game/ui/menu/chapter_manager.h"

#include "game/core/campaign/game_data.h"
#include "game/core/campaign/level_sequencer.h"
#include "game/core/saved/userprefs.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/menu/level_button.h"
#include "game/ui/panel_support.h"

namespace game {
namespace {

const Registered<ChapterManager, ChapterInfo> registered;

}  // namespace

void ChapterInfo::Describe(Schema<ChapterInfo>& schema) {
  using Self = ChapterInfo;
  schema.RequiredFields<&Self::chapterNum, &Self::ChapterText, &Self::barFill, &Self::levelCountText>();
  schema.Fields<&Self::containBonusLvl, &Self::bonusCount, &Self::isPremiumChapter, &Self::adsToWatch>();
  schema.RequiredFields<&Self::lockedUI, &Self::unLockedUI, &Self::shiny, &Self::adsCountText>();
  schema.Operations<&Self::ShowChapterLevels, &Self::ShowChapterAd>();
}

void ChapterInfo::OnEnable() {
  // The first chapter needs no video. Its lock is opened before ShowLock reads it.
  Userprefs::Instance().levelPrefs.SetChapterLockStatus(0, true);
  WhileEnabled(AdsManager::rewardUser, &ChapterInfo::ChapterRewardUser);
  ShowLock();
}

void ChapterInfo::ShowLock() {
  const LevelPrefs& saved = Userprefs::Instance().levelPrefs;
  const bool isOpen = saved.GetChapterLockStatus(chapterNum, false);
  SetShown(isOpen, unLockedUI);
  SetShown(!isOpen, lockedUI);
  // The shine marks the chapter being played, and stays off while that one is locked.
  shiny->playing = isOpen && saved.currentChapter == chapterNum;
  if (isPremiumChapter) adsCountText->text = fmt::format("{}/{}", saved.GetChapterAdCount(chapterNum), adsToWatch);
}

void ChapterInfo::ShowChapterLevels() {
  ChapterManager::Instance().ShowChapterLevels(chapterNum);
  ReportEvent(fmt::format("MainMenu:ChapterPanel:Chapter{} ShowLevels", chapterNum + 1));
}

void ChapterInfo::ShowChapterAd() {
  if (isPremiumChapter) Report(" PremiumClicked");
  Report(" rAdClicked");
  // The reward event carries a type but no chapter, so the number has to be stored before the
  // video is asked for.
  ChapterManager::Instance().clickedChapter = chapterNum;
  AskForVideo(RewardsType::Chapter);
}

void ChapterInfo::ChapterRewardUser(RewardsType reward) {
  // A reference, so that the reset further down reaches the manager's own field.
  int& clicked = ChapterManager::Instance().clickedChapter;
  if (reward != RewardsType::Chapter || clicked != chapterNum) return;
  LevelPrefs& saved = Userprefs::Instance().levelPrefs;
  if (isPremiumChapter) {
    // The count is saved after each video. With adsToWatch at 2, the first video makes it 1, and
    // the card just redraws as 1/2; the second makes it 2 and goes on to the unlock.
    saved.SetChapterAdCount(chapterNum, saved.GetChapterAdCount(chapterNum) + 1);
    if (saved.GetChapterAdCount(chapterNum) < adsToWatch) return ShowLock();
  }
  saved.SetChapterLockStatus(chapterNum, true);
  ShowLock();
  Report("Unlocked");
  // With no chapter marked, a further chapter reward unlocks nothing until a card is clicked
  // again.
  clicked = -1;
  StartChosenLevel(chapterNum, 1);
}

void ChapterInfo::Report(std::string_view what) const {
  ReportEvent(fmt::format("MainMenu:ChapterPanel:Chapter{}{}", chapterNum, what));
}

void ChapterInfo::Init(int totalCount) {
  ChapterText->text = ChapterManager::Instance().GetChapterName(chapterNum);
  int completed = 0;
  for (int level = 1; level <= totalCount; ++level) {
    completed += Userprefs::Instance().levelPrefs.GetLevelCompleteStatus(chapterNum, level);
  }
  // The 1.0f keeps the division out of whole numbers: 3 of 12 levels fill the bar to 0.25 and read
  // 3/12.
  barFill->SetFillAmount(1.0f * completed / totalCount);
  levelCountText->text = fmt::format("{}/{}", completed, totalCount);
}

void ChapterManager::Describe(Schema<ChapterManager>& schema) {
  schema.Extends<GenericSingleton>();
  schema.Fields<&ChapterManager::chapters, &ChapterManager::chapterSprites, &ChapterManager::chapterLevelPanel,
                &ChapterManager::content, &ChapterManager::gridTitle>();
}

void ChapterManager::Init() {
  for (const Ref<ChapterInfo>& card : chapters) {
    // A card past the end of the sequence is hidden and not filled, since looking up its name with
    // at() would throw.
    const bool exists = card->chapterNum < std::ssize(LevelSequencer::Sequencer().chapters);
    SetShown(exists, card);
    if (exists) card->Init(GetLevelCount(card->chapterNum));
  }
}

void ChapterManager::OnStart() { Userprefs::Instance().levelPrefs.SetChapterLockStatus(0, true); }

void ChapterManager::ShowChapterLevels(int chapNo) {
  // The grid is shared by all chapters, so the buttons of the one shown before must go first.
  DestroyChildren(*content);
  for (int level = 1; level <= GetLevelCount(chapNo); ++level) {
    Instantiate("UI/Level Selection Panel/LevelButton", content)
        ->GetComponent<LevelButton>()
        ->SetLevelBtn(chapNo, level, CheckBonus(chapNo, level));
  }
  gridTitle->text = GetChapterName(chapNo);
  Show(chapterLevelPanel);
  // SetGridPos scrolls by the saved level, which belongs to the current chapter and would mean
  // nothing in another grid.
  if (chapNo == Userprefs::Instance().levelPrefs.currentChapter)
    content->GetComponentInParent<LevelsPanel>()->SetGridPos();
}

bool ChapterManager::CheckBonus(int chapNum, int level) const {
  const int repeat = GameData::Data().bonusRepeatIndex;
  // A repeat of 0 turns bonus levels off and would divide by zero below. Cards are found by their
  // place in the list, so that order must match the chapter numbers.
  if (repeat == 0 || chapNum >= std::ssize(chapters)) return false;
  const ChapterInfo& card = *chapters.at(chapNum);
  // With a repeat of 5 and a bonusCount of 2, levels 5 and 10 are bonus levels; 15 lies past the
  // limit of 10.
  return card.containBonusLvl && level % repeat == 0 && level <= repeat * card.bonusCount;
}

int ChapterManager::GetLevelCount(int chapNum) const {
  // The count depends on the saved level sequence, while GetChapterName reads the same list
  // whatever the sequence.
  const int sequence = Userprefs::Instance().levelPrefs.curLevelSequence;
  return LevelSequencer::Sequencer().ChaptersOf(sequence).at(chapNum).totalLevels;
}

std::string ChapterManager::GetChapterName(int chapNum) const {
  return LevelSequencer::Sequencer().chapters.at(chapNum).chapterName;
}

}  // namespace game
