/*
 * Runs the interface of a level as a set of answers to the events of LevelsManager. FollowLevel
 * ties each event to handlers, many of which just show or hide widgets, while the tap to play and
 * the ride go the other way, as GameStates sent through NotifySubscribers. Rewards of videos
 * arrive apart, in UserReward, and start a revival, the doubled coins or the bonus level.
 * FindJoystick has to run before OnEnable, which subscribes to the stick.
 */
#include "game/ui/ui_manager.h"

#include "game/core/campaign/level_sequencer.h"
#include "game/core/saved/userprefs.h"
#include "game/core/screens/shared_menu_manager.h"
#include "game/level/levels_manager.h"
#include "game/player/powerups/power_up_controller.h"
#include "game/progression/chests/xp_chest_reward_manager.h"
#include "game/progression/customization/costumes_reward.h"
#include "game/progression/quests/quest_popup.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/panel_support.h"
#include "game/ui/pointers/off_screen_indicator.h"

namespace game {
namespace {

// Counts as a tutorial level itself: level 5 still teaches and level 6 does not.
constexpr int kLastTutorialLevel = 5;

const Registered<UIManager> registered;

}  // namespace

void UIManager::Describe(Schema<UIManager>& schema) {
  using Self = UIManager;
  schema.Extends<GenericSingleton>();
  schema.Extends<SoundSwitches>();

  schema.RequiredFields<&Self::joyStickObject>();
  // The Joystick is not read as a field but looked up from its object, so the fields have to be in
  // place first.
  schema.AfterRead<&Self::FindJoystick>();
  schema.Fields<&Self::gamePlayPanel, &Self::levelTxt, &Self::stickBG, &Self::tutorail, &Self::PauseBtn, &Self::skipBtn,
                &Self::nextTaskContainer, &Self::nextTaskDescription, &Self::nextTaskIcon, &Self::typeSpeed,
                &Self::targetArrowPanel, &Self::offScreenIndicatorPanel, &Self::offScreenIndicator,
                &Self::interactableBtn, &Self::rideIcon, &Self::timerObject, &Self::timerFiller, &Self::activeTime,
                &Self::popupParent, &Self::popupPrefab>();
  schema.Operations<&Self::TapToPPlayClicked, &Self::EndTutorial, &Self::OnClickRide, &Self::ShowNewItemUnlock>();

  schema.Fields<&Self::pausePanel, &Self::distanceText, &Self::rotationText>();
  schema.Operations<&Self::OnClickPauseBtn, &Self::ResumeGameplay, &Self::PauseGameplay, &Self::ResumeGame,
                    &Self::RetryLevel, &Self::OnClickPausePanelHomeBtn, &Self::OnClickDistance,
                    &Self::OnClickRotationCam, &Self::OnSoundBtnClick, &Self::OnMusicBtnClick>();

  schema.Fields<&Self::controller, &Self::failPanel, &Self::FailWithOutRevive, &Self::revivePanel>();
  schema.Operations<&Self::RetryLevelFail, &Self::OnClickFailPanelHomeBtn>();

  schema.Fields<&Self::successPanel, &Self::successOverlay, &Self::successHero, &Self::rewardText,
                &Self::doubledRewardText, &Self::DoubleCoinBtn, &Self::NextBtn, &Self::HomeBtn, &Self::replayLevelBtn,
                &Self::coinEffectTrail, &Self::coinEffectTrail2X, &Self::costumesReward, &Self::rateUsPanel,
                &Self::thanksForFeedbackPanel, &Self::newItemUnlockPanel, &Self::bonusLevelPanel,
                &Self::chapterSuccessPanel, &Self::chapPlayBtn, &Self::chapLaterBtn, &Self::chapterChestPanel,
                &Self::chapterReward_SO>();
  schema.Operations<&Self::NextLevel, &Self::OnClickSuccessHomeBtn, &Self::ReplayLevel, &Self::OnClick2XBtn,
                    &Self::OnParticleSound, &Self::OnParticleCompletion, &Self::OnParticleCompletion_Rewarded,
                    &Self::Deactivate2xTrails, &Self::OnClickPlayBonusLevel, &Self::OnClickSkipBonus,
                    &Self::DisableBonusPanel, &Self::OnClickChapterPlayBtn, &Self::OnClickChapterLaterBtn>();

  schema.Fields<&Self::trophyText, &Self::trophySlider, &Self::trophyParticles, &Self::trophyIcon, &Self::trophyGlow,
                &Self::multiplier>();
  schema.Operations<&Self::AnimateTrophyIcon, &Self::SliderUpdate, &Self::AccumulateTrophies>();
}

void UIManager::FindJoystick(const Node& node) {
  joystickRef = joyStickObject->GetComponent<Joystick>();
  // Failing here, while the scene is read, spares OnEnable and the joystick handlers a check of
  // their own.
  if (!joystickRef) node.Fail("joyStickObject has no Joystick");
}

void UIManager::OnEnable() {
  FollowLevel();
  WhileEnabled(AdsManager::rewardUser, &UIManager::UserReward);
  WhileEnabled(joystickRef->Pressed, [this] {
    // Touching the stick brings the child out of hiding, and letting go sends it back.
    LevelsManager::PlayerHide(false);
    EndTutorial();
  });
  // A stick that the game takes away has not been let go of: the child must not duck in the middle of a throw.
  WhileEnabled(joystickRef->Released, [this] {
    if (joyStickObject->IsActive()) LevelsManager::PlayerHide(true);
  });
}

void UIManager::FollowLevel() {
  using Bus = LevelsManager;
  using Self = UIManager;
  // Subscribes the handlers in the order they are listed, since a fold over the comma runs from
  // left to right; StartLevel depends on that.
  const auto on = [this](Event<>& event, auto... handlers) { (WhileEnabled(event, handlers), ...); };
  on(Bus::LevelFail, &Self::DisableJoystick, &Self::EnableFailPanel, &Self::DisableInteractableBtn);
  on(Bus::LevelCompleted, &Self::DisableJoystick, &Self::EnableSuccessPanel, &Self::DisableInteractableBtn);
  on(Bus::StartIntro, &Self::DisableJoystick, &Self::DisablePauseBtn, &Self::DisplayGamePlay);
  // The joystick brings out its base when it wakes, so it must be showing before the tutorial hides that.
  on(Bus::StartLevel, &Self::DisplayGamePlay, &Self::EnableJoystick, &Self::StartTutorial, &Self::EnablePauseBtn,
     &Self::EnableNextTask);
  // NextTask brings back the stick and the pause button, but leaves the interactable button
  // hidden.
  on(Bus::PlayerThrowEvent, &Self::DisableJoystick, &Self::DisablePauseBtn, &Self::DisableInteractableBtn);
  on(Bus::NextTask, &Self::EnablePauseBtn, &Self::EnableJoystick, &Self::EnableNextTask, &Self::ReviveRestore);
  on(Bus::HulkIntroStart, &Self::DisableJoystick);
  on(Bus::HulkIntroEnd, &Self::EnableJoystick);
  on(Bus::PlayerInteractedEnvStart, &Self::DisableJoystick);
  on(Bus::PlayerInteractedEnvEnd, &Self::EnableJoystick);
  on(Bus::PlayerCollectEvent, &Self::CollectToRevive);
  // EnableFailPanel hid the panel, so a revival has to bring it back along with the stick.
  on(Bus::Revive, &Self::EnableGamePlayPanel, &Self::EnableJoystick);
  on(Bus::TapToPlayEvent, &Self::DisplayGamePlay);
  on(Bus::CraftCutSceneStart, &Self::DisableJoystick);
  on(Bus::CraftCutSceneEnd, &Self::EnableJoystick);
  on(Bus::MiniGameStart, &Self::DisableJoystick);
  on(Bus::MiniGameEnd, &Self::EnableJoystick);
  on(Bus::TargetReached, &Self::DisableNextTask);
}

void UIManager::OnStart() {
  ShowLevelNumber();
  Hide(tutorail);
  SharedMenuManager::Instance().AnimateEconomyBack();
  RefreshSwitches();
  RefreshCameraTexts();
  // Chests can sit on panels that are still hidden, so those are searched as well.
  for (const auto& chest : Object().GetComponentsInChildren<XPChestRewardManager>(Include::Hidden))
    chest->PayWhatIsOwed();
}

void UIManager::ShowLevelNumber() {
  const LevelPrefs& saved = Userprefs::Instance().levelPrefs;
  // Progress is saved as a chapter and a level, but the player sees one running number.
  levelTxt->text =
      fmt::format("Level {}", LevelSequencer::Sequencer().OverallLevel(saved.currentChapter, saved.unlockedLevel));
}

void UIManager::UserReward(RewardsType reward) {
  switch (reward) {
    case RewardsType::Revive:
      return RevivePlayer(3);
    case RewardsType::ReviveWithPowerUp:
      // The fade and the power-up run side by side on separate clocks, 2 seconds here and 3.5 in
      // GrantRevivePowerUp, so a change to one needs a look at the other.
      RevivePlayer(2);
      StartRoutine(GrantRevivePowerUp());
      return;
    case RewardsType::DoubleCoins:
      // The ways off the screen go first, so that nobody leaves while the doubled coins are being
      // paid.
      Hide(HomeBtn, NextBtn, replayLevelBtn);
      return PayCoins(coinEffectTrail2X, 2 * GetCoinsAmountToAdd());
    case RewardsType::BonusLevel:
      return PlayBonusLevel();
    // The same event carries the rewards of other buttons, such as the HUD power-ups, which answer
    // for themselves.
    default:
      return;
  }
}

void UIManager::ShowNextTask(const std::string& nextTask, Ref<Sprite> icon) {
  nextTaskIcon->sprite = icon ? icon : Sprite::Named("Icons/Goal");
  // An earlier line still typing would finish over this one and leave the old task on the screen.
  typewriter_.Kill();
  nextTaskDescription->text.clear();
  typewriter_ = tween::Text(nextTaskDescription, nextTask, TypingSeconds(nextTask, typeSpeed)).WithEase(Ease::Linear);
}

void UIManager::EnableJoystick() {
  // Starts the stick from rest, so that no push from before it was hidden carries over.
  joystickRef->ResetInput();
  Show(joyStickObject);
}

void UIManager::DisableJoystick() {
  joystickRef->ResetInput();
  Hide(joyStickObject);
}

void UIManager::EnablePauseBtn() { Show(PauseBtn); }

void UIManager::DisablePauseBtn() { Hide(PauseBtn); }

// Leaves the target arrows as they were, unlike DisplayGamePlay.
void UIManager::EnableGamePlayPanel() { Show(gamePlayPanel); }

void UIManager::DisplayGamePlay() { Show(gamePlayPanel, targetArrowPanel); }

void UIManager::EnableNextTask() {
  ShowLevelNumber();  // The loader may have corrected the saved level since the start.
  Show(levelTxt, nextTaskContainer, nextTaskDescription);
}

void UIManager::DisableNextTask() { Hide(levelTxt, nextTaskContainer, nextTaskDescription); }

// Shows either the tutorial or the base of the stick. It goes by the saved level alone and does
// not look at the chapter.
void UIManager::StartTutorial() {
  const bool teaches = Userprefs::Instance().levelPrefs.unlockedLevel <= kLastTutorialLevel;
  SetShown(teaches, tutorail);
  SetShown(!teaches, stickBG);
}

// Runs at every press of the stick, so it has to stay harmless when repeated.
void UIManager::EndTutorial() {
  Show(stickBG);
  Hide(tutorail);
}

void UIManager::TapToPPlayClicked() { LevelsManager::NotifySubscribers(GameStates::TapToPlay); }

void UIManager::EnableInteractableBtn() {
  Show(interactableBtn);
  // The indicator's bounds go with the button: they are updated when it shows and reset when it
  // hides. Showing or hiding the button directly would leave the two out of step.
  offScreenIndicator->UpdateScreenBoundOffset();
}

void UIManager::DisableInteractableBtn() {
  Hide(interactableBtn);
  offScreenIndicator->ResetScreenBoundOffset();
}

void UIManager::OnClickRide() {
  LevelsManager::NotifySubscribers(GameStates::Ride);
  StartRoutine(RideTimer());
  // Stays dead until OnExitRide, so that a second tap cannot start another timer during the ride.
  interactableBtn->interactable = false;
  Hide(offScreenIndicatorPanel);
  PlayEffectSound(SoundNames::ButtonClick);
  ReportEvent("GamePlay:Ride:RideBtnClicked");
}

Routine UIManager::RideTimer() {
  Show(timerObject);
  // The filler empties as the ride goes on: 2 seconds into a ride of 5, InverseLerp gives 0.4 and
  // the fill is 0.6.
  for (float elapsed = 0; elapsed <= activeTime; elapsed += Clock::Delta()) {
    timerFiller->SetFillAmount(1 - InverseLerp(0, activeTime, elapsed));
    co_await NextFrame();
  }
  // The loop ends on the first frame past activeTime, so its last pass may have left a sliver.
  timerFiller->SetFillAmount(0);
  Hide(timerObject);
  OnExitRide();
}

// Undoes what OnClickRide did to the button and the indicators, then tells the level that the ride
// is over.
void UIManager::OnExitRide() {
  interactableBtn->interactable = true;
  Show(offScreenIndicatorPanel);
  LevelsManager::NotifySubscribers(GameStates::InteractionEnvPropEnd);
}

void UIManager::InstantiatePopup(const std::string& questType, const std::string& questText) {
  // popupPrefab must carry a QuestPopup, as the component is used straight away.
  Instantiate(popupPrefab, popupParent)->GetComponent<QuestPopup>()->Init(questType, questText);
}

void UIManager::ShowNewItemUnlock() {
  HideSmallPromotion();
  Show(newItemUnlockPanel);
}

// The revive panel is not among them; RevivePlayer hides that one itself.
void UIManager::HideEndPanels() { Hide(successPanel, failPanel, FailWithOutRevive); }

}  // namespace game
