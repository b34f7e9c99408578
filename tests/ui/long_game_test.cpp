/*
 * Follows progress over many runs: the trophy road, chests, quests, the level grid, chapters and
 * experience. Rewards must be paid once, so the tests tap repeatedly, restart, and then compare
 * balances and preferences. Trophies and cash are often written beforehand to reach a late state
 * quickly. Balances build on the starting 50 coins.
 */
#include "game/progression/quests/quests_manager.h"
#include "game/progression/quests/quests_ui_manager.h"
#include "game/progression/rewards/tr_reward_manager.h"
#include "game/progression/rewards/tr_ui_manager.h"
#include "interface_fixture.h"

namespace {

using namespace game;

class LongGame : public support::InterfaceTest {
 protected:
  // The preferences survive, so whatever was saved is put to the test by the new launch.
  void Restart() { Do("quit\nlaunch\nuntil button OnClickPlayBtn\nwait 1"); }
  // Replaces the fixture's chapter panel, so it belongs before the launch.
  void AddSecondChapter(bool isPremium) {
    driver.Content().Add("Panels/Chapters", fmt::format(R"(
      from: Panels/ChapterList
      ChapterManager: {{chapters: [Second], chapterSprites: [🏠, 🌳]}}
      children:
        Content/Second: {{from: Panels/ChapterCard, with: {{icon: 🌳}}, ChapterInfo: {{chapterNum: 1, isPremiumChapter: {}}}}})",
                                                        isPremium));
  }
  /// Taps where the button is, as fast as a finger can, whatever becomes of it.
  void Hammer(const std::string& operation) {
    Do("until button " + operation);
    // The copy keeps the array alive for the whole loop. The position is taken once and touched
    // eight times, without asking whether the button is still there, so a claim that could be
    // repeated would be.
    for (const drive::Json& button : drive::Json(Do("buttons")["buttons"])) {
      if (!std::ranges::count(button["operations"], drive::Json(operation))) continue;
      for (int tap = 0; tap < 8; ++tap) Do("touch " + button["x"].dump() + " " + button["y"].dump());
      return;
    }
    FAIL() << operation;
  }
  // Raises the quest event itself; no level is played and no trophies come of it.
  void WinLevels(int count) {
    while (count-- > 0) QuestsManager::QuestActionDone.Raise(QuestsType::LevelComplete);
  }
};

TEST_F(LongGame, WinsLeadAlongTheTrophyRoadWhichPaysEachStopOnceAndKeepsIt) {
  for (int wins = 0; wins < 7; ++wins) {
    StartLevel(3);
    Win();
    Do("wait 12\nquit");
  }
  Launch();
  Do("tap OnClickTrophyRoadButton\nwait 3");
  // The third stop needs 55 trophies, which the seven wins supply. Eight touches on each must
  // still add up to 50 + 100 + 150 = 300 coins.
  for (int stop = 0; stop < 3; ++stop) Hammer("OnClickClaimBtn");
  EXPECT_FALSE(CanTap("OnClickClaimBtn"));
  Restart();
  Do("tap OnClickTrophyRoadButton\nwait 3");
  EXPECT_FALSE(CanTap("OnClickClaimBtn"));
  EXPECT_EQ(Userprefs::GetCurrency(), 50 + 100 + 150);
  EXPECT_EQ(Userprefs::GetGems(), 10);
  EXPECT_TRUE(Prefs().IsPowerUpUnlocked(PowerUps::Sprint));
}

TEST_F(LongGame, AStopBecomesClaimableWhenTheTrophiesReachItAndNotBefore) {
  // The road's stops need 16, 34, 55, 78 ... 750 trophies.
  for (const auto& [trophies, reached] : {std::pair(0, 0), {15, 0}, {16, 1}, {33, 1}, {34, 2}, {77, 3}, {750, 23}}) {
    Do(fmt::format("set-pref Trophies int {}", trophies));
    Launch();
    Do("tap OnClickTrophyRoadButton\nwait 1");
    const std::vector<Ref<TR_RewardUI>>& slots = TR_UIManager::Instance().road->Slots();
    ASSERT_EQ(slots.size(), 23u);
    for (int stop = 0; stop < std::ssize(slots); ++stop)
      EXPECT_EQ(slots[stop]->GetClaimableStatus(), stop < reached) << trophies << " trophies, stop " << stop;
    const std::vector<std::string> lines = Do("log")["lines"];
    // Compared with a bool, the count must be exactly 1 at the end of the road and 0 before it.
    EXPECT_EQ(std::ranges::count(lines, "Trophies >> Slider = -1"), trophies == 750) << trophies;
    Do("quit");
  }
}

TEST_F(LongGame, ChestsOpenInTurnAndOneLeftHalfOpenIsPaidAfterARestart) {
  Do("set-pref Trophies int 215");
  Launch();
  Tap("OnClickTrophyRoadButton");
  for (int card = 0; card < 3; ++card) Tap("OnClickOpenChest");
  Tap("XPChestRewardManager.OnClickClaimBtn");
  Tap("OnClickOpenChest");
  // The chest has been started but not emptied when the game quits. The first restart pays it; the
  // second shows that it is not paid again.
  Do("until button OnClickOpenChest");
  Restart();
  Restart();
  EXPECT_EQ(Userprefs::GetCurrency(), 50 + 200 + 400);
  EXPECT_EQ(Userprefs::GetGems(), 10 + 20);
  EXPECT_TRUE(Prefs().IsPowerUpUnlocked(PowerUps::Lego));
}

TEST_F(LongGame, AQuestIsClaimedOnceAndRenewedOnceAPeriod) {
  driver.Content().Add("Economy/Quests/QuestsList", R"({asset: QuestsList,
    DailyQuests: [{type: LevelComplete, QuestText: Win, repeatCount: 2, rewardCount: 2}]})");
  Launch();
  WinLevels(2);
  Do("tap OnClickQuestsButton\nwait 4");
  Hammer("OnClickClaimBtn");
  Do("tap OnClickRewardsBtn\nwait 1");
  Hammer("OnClickClaimBtn");
  Hammer("OnClickOKBtn");
  EXPECT_EQ(Pref("Stars"), 2);
  EXPECT_EQ(Userprefs::GetCurrency(), 50 + 80);

  // One second into the next day, with the game still running, the daily claim and its popup are
  // open again.
  Do("clock 2027-03-02T00:00:01\nwait 2");
  EXPECT_FALSE(Prefs().GetDRClaimed(0) || Prefs().GetDRPopupShown(0));
  WinLevels(1);
  Restart();
  // The daily count starts over and holds the one new win, while the weekly count keeps 2 + 1 = 3.
  // A week after the default date, the 8th is a Monday, and the weekly count is gone.
  EXPECT_EQ(Pref("Quest_Daily_LevelComplete"), 1);
  EXPECT_EQ(Pref("Quest_Weekly_LevelComplete"), 3);
  Do("clock 2027-03-08T08:00:00");
  Restart();
  EXPECT_EQ(Pref("Quest_Weekly_LevelComplete"), nullptr);
}

TEST_F(LongGame, TheStarBarsCountTheStarsClaimedOfThoseOnOffer) {
  driver.Content().Add("Economy/Quests/QuestsList", R"({asset: QuestsList,
    DailyQuests: [{type: LevelComplete, QuestText: Win, repeatCount: 1, rewardCount: 2},
                  {type: LevelComplete, QuestText: Win, repeatCount: 9, rewardCount: 3}]})");
  Launch();
  WinLevels(1);
  Do("tap OnClickQuestsButton\nwait 4");
  Hammer("OnClickClaimBtn");
  Do("tap QuestsUIManager.OnClickCrossBtn\nwait 2");
  const QuestsUIManager& screen = QuestsUIManager::Instance();
  // One win completes the first quest but not the one asking for nine, so 2 stars are claimed of 2
  // + 3 = 5.
  EXPECT_EQ(screen.GetPanelObtainedStars()->text, "2");
  EXPECT_EQ(screen.GetPanelTotalStars()->text, "5");
  EXPECT_EQ(screen.GetPanelSlider()->Value(), 2);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"2", "/", "5"})) << "the menu's bar";
}

TEST_F(LongGame, ASlotsVideoPaysItsBonusOnceAndOnlyIfItIsWatched) {
  Do("set-pref Trophies int 16");
  Launch();
  // A video closed early pays nothing and leaves the button usable; the wait lets the next ad
  // load.
  Do("tap OnClickTrophyRoadButton\nwait 3\ntap OnClickWatchAd\nskip-ad\nwait 12");
  EXPECT_EQ(Userprefs::GetCurrency(), 50);
  Do("tap OnClickWatchAd\nwatch-ad\nwait 3");
  EXPECT_FALSE(CanTap("OnClickWatchAd"));
  Restart();
  Do("tap OnClickTrophyRoadButton\nwait 3");
  EXPECT_FALSE(CanTap("OnClickWatchAd"));
  // The bonus is separate from the slot's own reward, which can still be claimed.
  EXPECT_TRUE(CanTap("OnClickClaimBtn"));
  EXPECT_EQ(Userprefs::GetCurrency(), 50 + 50);
}

TEST_F(LongGame, ABundleHoldsNothingOfTheOneBefore) {
  Launch();
  // Asking one manager for both bundles in turn shows that the second list is not added to the
  // first, which would give more than 2.
  for (const int bundle : {0, 1}) EXPECT_EQ(TRRewardManager::Instance().GetChestRewardsList(bundle).size(), 2u);
}

TEST_F(LongGame, TheGridStartsAnOpenLevelAtOnceAndABonusLevelForAVideo) {
  Do("set-pref Chapter0Level2Completed int 1");
  // \"wait 0\" stands in for the video where none is shown, so both cases run the same commands.
  for (const auto& [label, ad, level] : {std::tuple("2", "wait 0", "Level 2"), {"Bonus", "watch-ad", "Level 5"}}) {
    Launch(3);
    Tap("EnableChapterPanel");
    Tap("ShowChapterLevels");
    Do("wait 1\ntap StartLevel 5\nwait 1");
    EXPECT_EQ(Pref("levelNo"), 3) << "the last level is locked";
    Do(fmt::format("tap-text {}\n{}", label, ad));
    PassObjective();
    EXPECT_EQ(Hub().levelTxt->text, level);
    Do("quit");
  }
}

TEST_F(LongGame, ALockedChapterOpensForOneWholeVideoAndStartsItsFirstLevel) {
  AddSecondChapter(false);
  Launch(3);
  Tap("EnableChapterPanel");
  Tap("ShowChapterAd");
  Do("skip-ad\nwait 12");
  EXPECT_FALSE(Prefs().levelPrefs.GetChapterLockStatus(1, false));
  Do("tap ShowChapterAd\nwatch-ad");
  PassObjective();
  // The first chapter has 6 levels, so the second begins at 7.
  EXPECT_EQ(Hub().levelTxt->text, "Level 7");
  EXPECT_EQ(Pref("Chapter1Unlocked"), 1);
}

TEST_F(LongGame, APremiumChapterTakesTwoVideos) {
  AddSecondChapter(true);
  Launch();
  Tap("EnableChapterPanel");
  // After the first video the chapter is still locked; the second opens it.
  for (const bool opens : {false, true}) {
    Tap("ShowChapterAd");
    Do("watch-ad\nwait 8");
    EXPECT_EQ(Prefs().levelPrefs.GetChapterLockStatus(1, false), opens);
  }
  EXPECT_EQ(Pref("ChapterNo"), 1);
}

TEST_F(LongGame, ExperienceIsBoughtUpToANewLevel) {
  Do("set-pref Cash float 170");
  Launch();
  Tap("OnClickAbilityButton");
  Tap("AbilityUIManager.OnClickUpgradeBtn");
  for (int xp = 0; xp < 3; ++xp) Tap("AbilityUpgradePanel.OnClickUpgradeBtn");
  Do("until button AbilityUIManager.OnClickCrossBtn");
  EXPECT_EQ(Pref("AbilityCurrentLevel"), 1);
  EXPECT_EQ(Pref("CurrentLevelXP"), 0);
  // Three purchases take 170 - 20 = 150 coins and complete the level, which leaves its XP at 0.
  EXPECT_EQ(Userprefs::GetCurrency(), 20);
}

TEST_F(LongGame, ANameIsCutBetweenCharacters) {
  Launch();
  Do("tap OnProfileBtnClick\nwait 1\ntouch 540 1020\ntype ÄÖÜäöüßxyz\ntap OnClickOkBtn");
  // The seven letters kept take two bytes each in UTF-8, 14 in all; a cut at an odd byte would
  // leave half a letter.
  EXPECT_EQ(Prefs().GetPlayerName(), "ÄÖÜäöüß");
}

}  // namespace
