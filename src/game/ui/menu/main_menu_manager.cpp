/*
 * Runs the main menu that lies over the level. Play either opens the chapter panel or slides the
 * menu away and has LevelsManager begin; other buttons open panels or leave for another scene. The
 * small cross-promotion is shown by ShowOverallCP, often after a delay: opening the chapters or
 * the Christmas popup hides it, and closing them asks for it again. MainMenuEvents passes the
 * events of an animation clip on to the manager.
 */
#include "game/ui/menu/main_menu_manager.h"

#include "game/core/campaign/game_data.h"
#include "game/core/saved/userprefs.h"
#include "game/core/sound/sound_manager.h"
#include "game/level/levels_manager.h"
#include "game/services/crosspromotion/ot_crosspromotions_manager.h"
#include "game/ui/menu/chapter_manager.h"
#include "game/ui/menu/meta_buttons.h"
#include "game/ui/panel_support.h"

namespace game {
namespace {

constexpr float kExitSeconds = 0.5f;

const Registered<MainMenuManager, MainMenuEvents> registered;

void SlideOut(Ref<Rect> piece, tween::Axis axis, float to) {
  if (piece) tween::MoveAnchored(piece, axis, to, kExitSeconds).WithEase(Ease::Linear);
}

}  // namespace

void MainMenuManager::Describe(Schema<MainMenuManager>& schema) {
  using Self = MainMenuManager;
  schema.Extends<GenericSingleton>();
  schema.Extends<SoundSwitches>();
  schema.RequiredFields<&Self::MainMenuPanel, &Self::playBtn, &Self::settingsBtn, &Self::levelSelectBtn,
                        &Self::levelBtnAnimateTarget, &Self::settingPanel, &Self::revokeConsent, &Self::spinner,
                        &Self::buildVersion, &Self::chapterPanel, &Self::levelPanel, &Self::levelSelectText>();
  // These may be left unset, which is why the exit animation checks nameBtn and SlideOut checks
  // its piece.
  schema.Fields<&Self::nameBtn, &Self::logo, &Self::skinsBtn, &Self::noAdsBtn, &Self::playerNamePanel,
                &Self::editProfilePanel, &Self::christmasChapPopup, &Self::notNowBtn, &Self::levelPanelBtn>();
  schema.Operations<&Self::OnClickPlayBtn, &Self::OnClickSkinBtn, &Self::OnProfileBtnClick, &Self::EnableChapterPanel,
                    &Self::DisableChapterPanel, &Self::EnableLevelPanel, &Self::DisableLevelPanel, &Self::ChangeLevel,
                    &Self::OpenSettings, &Self::CloseSettings, &Self::PrivacyPolicy, &Self::MusicValueChanged,
                    &Self::SoundValueChanged, &Self::RevokeConsent, &Self::OnClickTestModeButton,
                    &Self::OnClickChristmasPlay, &Self::OnClickNotNowBtn, &Self::OnCPCampaignAvailable,
                    &Self::ShowOverallCP, &Self::OnCoinParticleSound, &Self::OnGemParticleSound,
                    &Self::OnPlayInstantAfterLevelScreen>();
}

void MainMenuManager::OnStart() {
  SoundManager::Instance().PlayBGMusic(SoundNames::MenuBG);
  ReportEvent("MainMenu:Start");
  InitSettings();
  const Userprefs& prefs = Userprefs::Instance();
  // With the menu switched off it just animates away; this path sends no TapToPlay notice.
  if (!prefs.ShowMainMenu) {
    OnClickPlayBtnAnimations();
  } else if (!prefs.levelPrefs.LevelFromAD()) {
    // Scheduled by method rather than as a lambda, so that OnClickPlayBtnAnimations can cancel it
    // by the same name.
    CallLater<&MainMenuManager::ShowOverallCP>(1);
  }
}

void MainMenuManager::OnClickPlayBtn() {
  PlayEffectSound(SoundNames::ButtonClick);
  ReportEvent("MainMenu:Play:Clicked");
  // In this mode the button starts nothing. The player picks a level from the chapters, and
  // OpenChapters hides the promotion itself.
  if (Userprefs::Instance().PlayBtnChap) return OpenChapters();
  HideSmallPromotion();
  // The menu starts to leave and the subscribers hear of TapToPlay before LevelsManager gets the
  // tap.
  OnPlayInstantAfterLevelScreen();
  LevelsManager::Instance().TapToPlay();
}

void MainMenuManager::OnPlayInstantAfterLevelScreen() {
  OnClickPlayBtnAnimations();
  LevelsManager::NotifySubscribers(GameStates::TapToPlay);
}

void MainMenuManager::OnClickPlayBtnAnimations() {
  // A promotion still waiting out its second would otherwise turn up over the running level.
  CancelCall<&MainMenuManager::ShowOverallCP>();
  Hide(playBtn);
  for (const Ref<Button>& button : MainMenuPanel->Object().GetComponentsInChildren<Button>()) {
    // The buttons stay on screen for the half second of the fade, and a second tap in that time
    // must do nothing. They are also kept from turning grey as they leave.
    button->interactable = false;
    button->greyWhenOff = false;
  }
  for (const auto& button : Object().GetComponentsInChildren<MetaButton>()) button->ButtonAnimationOnPlayClick();
  tween::Move(levelSelectBtn, levelBtnAnimateTarget->Position(), kExitSeconds);
  SlideOut(settingsBtn->GetRect(), tween::Axis::Y, 500);
  if (nameBtn) SlideOut(nameBtn->GetRect(), tween::Axis::Y, 500);
  SlideOut(logo, tween::Axis::Y, 500);
  SlideOut(skinsBtn, tween::Axis::X, -300);
  SlideOut(noAdsBtn, tween::Axis::X, -300);
  // The fade lasts as long as the slides, so the panel is hidden when the pieces have reached
  // their places.
  tween::Fade(MainMenuPanel, 0, kExitSeconds).OnComplete([this] { Hide(MainMenuPanel); });
}

void MainMenuManager::PlayLevel() {
  ReportEvent("MainMenu:Play");
  LoadGamePlay();
}

void MainMenuManager::LoadGamePlay() { LeaveForScene("GamePlay"); }

void MainMenuManager::OnClickSkinBtn() {
  PlayEffectSound(SoundNames::ButtonClick);
  ReportEvent("MainMenu:Skin:Clicked");
  HideSmallPromotion();
  LeaveForScene("Customization");
}

void MainMenuManager::OnProfileBtnClick() {
  NameContainerClicked.Raise();
  ReportEvent("MainMenu:ProfileClicked");
  // A player without a name is asked for one; any other gets the profile to edit.
  Show(Userprefs::Instance().HasPlayerName() ? editProfilePanel : playerNamePanel);
  PlayEffectSound(SoundNames::UIClick);
}

void MainMenuManager::OpenChapters() {
  // The cards get their names, counts and visibility before the panel is shown.
  ChapterManager::Instance().Init();
  HideSmallPromotion();
  Show(chapterPanel);
}

void MainMenuManager::EnableChapterPanel() {
  PlayEffectSound(SoundNames::UIClick);
  ReportEvent("MainMenu:ChapterBtnClicked");
  OpenChapters();
}

void MainMenuManager::DisableChapterPanel() {
  PlayEffectSound(SoundNames::ButtonClick);
  ReportEvent("MainMenu:ChapterSelection:BackBtnClicked");
  Hide(chapterPanel);
  // Brings back the promotion that OpenChapters hid.
  ShowOverallCP();
}

void MainMenuManager::EnableLevelPanel() {
  PlayEffectSound(SoundNames::UIClick);
  ReportEvent("MainMenu:LevelBtnClicked");
  // Read at each opening, since the saved level can change elsewhere, as in StartChosenLevel.
  levelSelectText->text = std::to_string(Userprefs::Instance().levelPrefs.unlockedLevel);
  Show(levelPanel);
}

void MainMenuManager::DisableLevelPanel() {
  PlayEffectSound(SoundNames::ButtonClick);
  ReportEvent("MainMenu:LevelSelection:BackBtnClicked");
  Hide(levelPanel);
}

void MainMenuManager::ChangeLevel(int val) {
  const LevelPrefs& saved = Userprefs::Instance().levelPrefs;
  // Keeps the level within 1 and totalLevels. From level 1, a val of -1 gives 0, which is raised
  // to 1; from the last level, a val of 1 changes nothing. The level's lock is not looked at.
  saved.unlockedLevel = std::min(std::max(saved.unlockedLevel + val, 1), GameData::Data().totalLevels);
  Userprefs::SavePrefs();
  levelSelectText->text = std::to_string(saved.unlockedLevel);
}

void MainMenuManager::ShowChristmasPopup() {
  // Reading the flag also clears it, so the popup comes up once for each time the flag is set.
  if (!std::exchange(Userprefs::Instance().ChristmasPopUpShow, false)) return;
  HideSmallPromotion();
  Show(christmasChapPopup);
  // The way to decline appears two seconds after the popup.
  CallLater(2, [this] { Show(notNowBtn); });
}

void MainMenuManager::OnClickChristmasPlay() {
  // The chapter panel opens before the popup closes, so the bare menu does not show in between.
  OpenChapters();
  Hide(christmasChapPopup);
}

void MainMenuManager::OnClickNotNowBtn() {
  Hide(christmasChapPopup);
  ShowOverallCP();
}

void MainMenuManager::OnCPCampaignAvailable(bool status) {
  // Uses the same scheduled call as OnStart, so pressing play cancels this one too.
  if (status) CallLater<&MainMenuManager::ShowOverallCP>(1);
}

void MainMenuManager::ShowOverallCP() {
  const int game = Userprefs::Instance().currentGameCP;
  // An index of -1 stands for no game to promote, and nothing is shown.
  if (game != -1) OTCrosspromotionsManager::Instance().ShowOverallCP_Small(game);
}

void MainMenuManager::OnCoinParticleSound() { PlayEffectSound(SoundNames::CoinCollectTick); }

void MainMenuManager::OnGemParticleSound() { PlayEffectSound(SoundNames::CoinCollectTick); }

void MainMenuEvents::Describe(Schema<MainMenuEvents>& schema) {
  schema.Operations<&MainMenuEvents::OnAnimationCompleteEventHandler, &MainMenuEvents::PlayRunSound>();
}

// The end of the clip is what leaves for the gameplay scene, so the run is seen to its end.
void MainMenuEvents::OnAnimationCompleteEventHandler() { MainMenuManager::Instance().PlayLevel(); }

void MainMenuEvents::PlayRunSound() { PlayEffectSound(SoundNames::PipkinRun); }

}  // namespace game
