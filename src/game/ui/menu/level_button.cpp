/*
 * Draws the button of one level, puts an ad before its start, and saves the chosen level for the
 * gameplay scene. SetLevelBtn has to run first: it stores the chapter and level and picks one of
 * four looks. StartLevel reads the look back to choose between no answer, a rewarded video and an
 * interstitial. IAdCloseCallBack then unlocks the level and hands it to StartChosenLevel, which
 * the chapter cards use too.
 */
#include "game/ui/menu/level_button.h"

#include "game/core/saved/userprefs.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/answer.h"
#include "game/ui/panel_support.h"

namespace game {

const Registered<LevelButton, LevelsPanel> registered;

void LevelButton::Describe(Schema<LevelButton>& schema) {
  using Self = LevelButton;
  schema.RequiredFields<&Self::firstChild, &Self::Completed, &Self::Current, &Self::Bonus, &Self::Locked,
                        &Self::levelCount>();
  schema.Operations<&Self::StartLevel, &Self::SetInView>();
}

void LevelButton::SetLevelBtn(int chapNo, int levelNo, bool bonus) {
  chapter_ = chapNo;
  level_ = levelNo;
  levelCount->text = bonus ? "Bonus" : std::to_string(levelNo);
  const LevelPrefs& saved = Userprefs::Instance().levelPrefs;
  // The first match wins. An unlocked level that is neither done nor the current one also gets the
  // Completed look. Bonus is reached just for a level that is still locked, so once opened it
  // starts like an ordinary one.
  const Ref<SceneObject> look = saved.GetLevelCompleteStatus(chapNo, levelNo)      ? Completed
                                : levelNo == saved.GetLastUnlockLevelIndex(chapNo) ? Current
                                : saved.GetLevelLockStatus(chapNo, levelNo, false) ? Completed
                                : bonus                                            ? Bonus
                                                                                   : Locked;
  Hide(Completed, Current, Bonus, Locked);
  Show(look);
  SetShown(!Locked->IsActiveSelf(), levelCount);
}

void LevelButton::StartLevel() {
  if (Locked->IsActiveSelf()) return;
  PlayEffectSound(SoundNames::ButtonClick);
  const auto play = AnswerTo(this, &LevelButton::IAdCloseCallBack);
  if (Bonus->IsActiveSelf()) {
    Report("BonusClick");
    AdsManager::Instance().ShowRewardedAd(RewardsType::None, "BonusLevelSelection", play, true);
  } else {
    Report("Click");
    AdsManager::Instance().ShowLoadingInterstitialAd(RewardsType::None, play, "LevelSelection");
  }
}

void LevelButton::IAdCloseCallBack() {
  // The unlock is saved, so a bonus level opened by a video stays open.
  Userprefs::Instance().levelPrefs.SetLevelLockStatus(chapter_, level_, true);
  Report("PlayLevel");
  StartChosenLevel(chapter_, level_);
}

void LevelButton::Report(std::string_view what) const {
  ReportEvent(fmt::format("MainMenu:LevelSelection:Chapter{}:Level{}:{}", chapter_ + 1, level_, what));
}

void LevelsPanel::SetGridPos() {
  constexpr int kColumns = 3, kRowHeight = 350;
  ScrollView& scroll = *GetComponent<ScrollView>();
  // Buttons added a moment ago count in the content's height only after a rebuild.
  scroll.content->RebuildLayout();
  // Level 8 gives row 2, an offset of 700. The offset stops at the end of the content, and at 0
  // when the whole grid fits the viewport.
  const int row = (Userprefs::Instance().levelPrefs.unlockedLevel - 1) / kColumns;
  const float end = std::max(scroll.content->Size().y - scroll.Viewport().Size().y, 0.0f);
  scroll.content->SetAnchoredPosition({0, std::min(static_cast<float>(row * kRowHeight), end)});
}

void StartChosenLevel(int chapter, int level) {
  LevelPrefs& saved = Userprefs::Instance().levelPrefs;
  saved.currentChapter = chapter;
  saved.unlockedLevel = level;
  // The main menu reads this mark when it starts, and then leaves out its promotion.
  saved.SetLevelFromAD(true);
  LeaveForScene("GamePlay");
}

}  // namespace game
