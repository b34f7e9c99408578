/*
 * Drives the main menu through text commands, one to a line, and checks what can be tapped, what
 * is on screen and what is saved. Each test launches the game and then asks through helpers such
 * as CanTap, Texts, Events and Pref. Prefs, remote values and settings that a launch has to find
 * are put in place before it.
 */
#include <fstream>

#include "game/ui/menu/chapter_manager.h"
#include "game/ui/menu/main_menu_manager.h"
#include "game/ui/menu/meta_buttons.h"
#include "interface_fixture.h"

namespace {

using namespace game;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

class MainMenu : public support::InterfaceTest {
 protected:
  // The buttons are numbered from 0 and the digits from 1, so '1' taps button 0 and '2' taps
  // button 1.
  void TypeCode(std::string_view digits) {
    for (const char digit : digits) Do(fmt::format("tap OnClickTestModeButton {}", digit - '1'));
  }

  void OpenSettings() { Do("tap OpenSettings\nwait 0.5"); }
};

TEST_F(MainMenu, PlayStartsTheLoadedLevelAndTheMenuTakesNoMoreTouches) {
  Launch();
  Do("tap OnClickPlayBtn");
  EXPECT_FALSE(CanTap("OpenSettings"));
  EXPECT_FALSE(CanTap("EnableChapterPanel"));
  PassObjective();
  EXPECT_FALSE(MainMenuManager::Instance().MainMenuPanel->Object().IsActive());
  EXPECT_EQ(std::ranges::count(Events(), "GamePlay:Loaded"), 1);
}

TEST_F(MainMenu, ARemoteSettingPutsTheChaptersBeforeTheLevel) {
  Do("remote shwChptrOnPlay 1\nset-pref Chapter0Level1Completed int 1");
  Launch(2);
  Do("tap OnClickPlayBtn\nwait 3");
  EXPECT_THAT(Texts(), IsSupersetOf({"First", "1/6"}));
  EXPECT_FALSE(CanTap("FadeObjects"));
  Do("tap DisableChapterPanel\ntap EnableChapterPanel\nwait 0.5\ntap TapToPlay");
  PassObjective();

  // Of levels 1 to 15 in chapter 0 only 5 is a bonus level; 10 and 15 show that the rule is not
  // every fifth level.
  for (int level = 1; level <= 15; ++level) EXPECT_EQ(ChapterManager::Instance().CheckBonus(0, level), level == 5);
}

TEST_F(MainMenu, ConsentCanBeWithdrawnOnlyWhereItWasAskedFor) {
  Launch();
  OpenSettings();
  Do("tap PrivacyPolicy\nconsent refuse\ntap RevokeConsent");
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("example.com/pipkin/privacy")));
  EXPECT_FALSE(CanTap("CloseSettings"));
  Do("until button CloseSettings");
  EXPECT_FALSE(CanTap("RevokeConsent"));
  EXPECT_FALSE(Prefs().GDPRConsentStatus);

  Do("quit\nconsent not-required");
  Launch();
  OpenSettings();
  EXPECT_FALSE(CanTap("RevokeConsent"));
}

TEST_F(MainMenu, TheTestCodeMustBeTappedWithoutALongPauseAndThenOffersTheLevelPicker) {
  Launch(3);
  OpenSettings();
  // These 5 digits and the 6 after the pause make up the same 11 that work below in one go, so the
  // 3.1 seconds between them are what spoils the code.
  TypeCode("11112");
  Do("wait 3.1");
  TypeCode("111121");
  EXPECT_FALSE(CanTap("EnableLevelPanel"));
  Do("wait 3.1");
  TypeCode("11112111121");
  EXPECT_THAT(Texts(), Contains("Test Mode"));
  EXPECT_EQ(Pref("Chapter1Level2Unlocked"), 1);
  EXPECT_EQ(Pref("Chapter1Level2Completed"), nullptr);

  Do("tap EnableLevelPanel\nwait 0.5");
  for (const auto& [button, limit] : {std::pair(0, 1), {1, 6}}) {
    // Seven taps are more than the 5 steps between levels 1 and 6, so the number has to stop at
    // each limit instead of running on.
    for (int i = 0; i < 7; ++i) Do(fmt::format("tap ChangeLevel {}", button));
    EXPECT_EQ(Pref("levelNo"), limit);
  }
  Do("tap SetActive\nuntil event MainMenu:Play\nuntil event GamePlay:Loaded");
}

TEST_F(MainMenu, TheCodesAreSettings) {
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before Launch.
  std::ofstream(dataFolder / "settings.yaml") << "testMode: {completeLevelsPassword: '221'}";
  Launch();
  OpenSettings();
  TypeCode("221");
  EXPECT_EQ(Pref("Chapter1Level2Completed"), 1);
}

TEST_F(MainMenu, TheSeasonalPopupShowsOnceForEachRaiseOfItsFlag) {
  Launch();
  Prefs().ChristmasPopUpShow = true;
  MainMenuManager::Instance().ShowChristmasPopup();
  Do("wait 1.9");
  EXPECT_FALSE(CanTap("OnClickNotNowBtn"));
  Tap("OnClickNotNowBtn");
  // The flag was raised once, so this second request must leave the play button free.
  MainMenuManager::Instance().ShowChristmasPopup();
  EXPECT_TRUE(CanTap("OnClickPlayBtn"));
}

TEST_F(MainMenu, TheAbilitiesButtonStepsAsideWhileItsScreenIsOpen) {
  Launch();
  const Ref<CanvasGroup> look = FindComponent<AbilityBtn>()->canvasComp;
  Tap("OnClickAbilityButton");
  EXPECT_EQ(look->alpha, 0);
  Tap("AbilityUIManager.OnClickCrossBtn");
  EXPECT_EQ(look->alpha, 1);
  Tap("OnClickAbilityButton");
}

}  // namespace
