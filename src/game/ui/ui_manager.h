/*
 * Declares the single object behind the interface of a level, with its methods spread over several
 * sources by subject. The parts work together through its state: one event sets a flag such as
 * isRevivable, and a later screen reads it to choose what to show. The references that Describe
 * names are filled from the scene, so they are of no use until that has been read.
 */
#pragma once

#include "engine/ui/controls/joystick.h"
#include "game/core/generic_singleton.h"
#include "game/ui/sound_switches.h"

namespace game {

// Named only, which keeps their headers out of this one; a source that calls into one of them must
// include it.
class CostumesReward;
class OffScreenIndicator;
class PowerUpController;
class XPChestRewardManager;
class XPReward;
// A scoped enum has int beneath it unless told otherwise, so it can be declared without its
// values; the definition must agree.
enum class RewardsType;

/// Owns all that is drawn over a running level. It shows, counts down and asks for ads; the rules are the level hub's.
class UIManager : public GenericSingleton<UIManager>, public SoundSwitches {
 public:
  static void Describe(Schema<UIManager>& schema);

  // The HUD
  Ref<SceneObject> gamePlayPanel;
  Ref<Label> levelTxt;
  Ref<SceneObject> joyStickObject;
  // Not read from the scene: FindJoystick takes it from joyStickObject, and reading fails without
  // it.
  Ref<Joystick> joystickRef;
  // StartTutorial shows either this or tutorail, and a press of the stick swaps the tutorial for
  // this.
  Ref<SceneObject> stickBG;
  Ref<SceneObject> tutorail;
  Ref<SceneObject> PauseBtn;
  Ref<SceneObject> skipBtn;
  Ref<SceneObject> nextTaskContainer;
  Ref<Label> nextTaskDescription;
  Ref<Picture> nextTaskIcon;
  // At the default of 20, a task of 40 characters takes two seconds to appear.
  float typeSpeed = 20;  ///< Characters a second.
  Ref<SceneObject> targetArrowPanel;
  Ref<SceneObject> offScreenIndicatorPanel;
  Ref<OffScreenIndicator> offScreenIndicator;
  // OnClickRide makes it dead for the length of a ride, and OnExitRide revives it.
  Ref<Button> interactableBtn;
  Ref<Picture> rideIcon;
  Ref<SceneObject> timerObject;
  Ref<Picture> timerFiller;
  float activeTime = 5;  ///< Seconds that a ride lasts.
  Ref<SceneObject> popupParent;
  Template popupPrefab;
  Ref<SceneObject> pausePanel;
  Ref<Label> distanceText;
  Ref<Label> rotationText;

  // After a fail
  Ref<PowerUpController> controller;
  // FailScreen shows one of three: FailWithOutRevive when isRevivable is false, this one when a
  // floor power-up is active, and revivePanel otherwise.
  Ref<SceneObject> failPanel;
  Ref<SceneObject> FailWithOutRevive;
  Ref<SceneObject> revivePanel;
  // Set by collecting during a task and cleared at the next, so the chance to revive has to be
  // earned anew in each task.
  bool isRevivable = false;

  // After a success
  Ref<SceneObject> successPanel;
  Ref<SceneObject> successOverlay;
  Ref<Picture> successHero;
  Ref<Label> rewardText;
  Ref<Label> doubledRewardText;
  Ref<Label> trophyText;
  Ref<Button> DoubleCoinBtn;
  Ref<SceneObject> multiplier;
  Ref<Button> NextBtn;
  Ref<Button> HomeBtn;
  Ref<Button> replayLevelBtn;
  Ref<PanelParticles> coinEffectTrail;
  Ref<PanelParticles> coinEffectTrail2X;
  Ref<Slider> trophySlider;
  Ref<PanelParticles> trophyParticles;
  Ref<SceneObject> trophyIcon;
  Ref<PanelParticles> trophyGlow;
  Ref<CostumesReward> costumesReward;
  Ref<SceneObject> rateUsPanel;
  Ref<SceneObject> thanksForFeedbackPanel;
  Ref<SceneObject> newItemUnlockPanel;
  Ref<SceneObject> bonusLevelPanel;
  Ref<SceneObject> chapterSuccessPanel;
  Ref<Button> chapPlayBtn;
  Ref<Button> chapLaterBtn;
  Ref<XPChestRewardManager> chapterChestPanel;
  Ref<XPReward> chapterReward_SO;
  int completedLevel = 0;    ///< From 1, within its chapter.
  int completedChapter = 0;  ///< From 0.
  // What the success screen is to show, each cleared by what shows it.
  bool showChapterComplete = false;
  bool showCostume = false;
  bool PlayNextLevel = false;  ///< Next, rather than home, once the coins have flown.
  bool showBonusLevel = false;

  // ui_manager.cpp

  /// `icon` says the same to those who cannot read.
  void ShowNextTask(const std::string& nextTask, Ref<Sprite> icon = nullptr);
  void EnableJoystick();
  void DisableJoystick();
  void EndTutorial();
  void TapToPPlayClicked();
  void EnableInteractableBtn();
  void DisableInteractableBtn();
  void OnClickRide();
  // Ends a ride; RideTimer calls it when the time is up.
  void OnExitRide();
  void InstantiatePopup(const std::string& questType, const std::string& questText);
  void ShowNewItemUnlock();

  // ui_manager_pause.cpp

  void OnClickPauseBtn();
  void ResumeGameplay();
  void PauseGameplay();
  void ResumeGame();
  void RetryLevel();
  void OnClickPausePanelHomeBtn();
  void OnClickHomeBtn();
  void OnClickDistance(float val);
  void OnClickRotationCam(float val);
  void OnSoundBtnClick();
  void OnMusicBtnClick();

  // ui_manager_fail.cpp

  void RetryLevelFail();
  // The retry itself, reached from RetryLevelFail directly or as the continuation of an
  // interstitial.
  void RetryLevelCallbackFail();
  void OnClickFailPanelHomeBtn();
  // Tells the level of the revival, as the callback of the fade that RevivePlayer starts.
  void ReviveNotify();

  // ui_manager_success.cpp

  void EnableChapterSuccess();
  void ShowBonus();
  void ShowCostumePopup();
  int GetCoinsAmountToAdd() const;
  void UpdateCurrencyAfterSuccess(float addition);
  void NextLevel();
  void NextLevelCallback();
  void OnClickSuccessHomeBtn();
  void ReplayLevel();
  void OnClick2XBtn();
  void OnParticleSound();
  void OnParticleCompletion();
  void OnParticleCompletion_Rewarded();
  void Deactivate2xTrails();
  void OnClickPlayBonusLevel();
  void OnClickSkipBonus();
  void DisableBonusPanel();
  void ShowChapterScreen();
  void OnClickChapterPlayBtn();
  void OnClickChapterLaterBtn();

  // ui_manager_trophies.cpp

  int GetTrophiesToAdd() const;
  void UpdateTrophies();
  void AccumulateTrophies();
  Routine UpdateTrophiesAfterCostumeReward();
  void AnimateTrophyIcon();
  void SliderUpdate();
  void ShowRateUs();

 private:
  void OnEnable() override;
  void OnStart() override;
  void FindJoystick(const Node&);
  // Belongs in OnEnable, because its subscriptions are tied to the object being enabled.
  void FollowLevel();
  void ShowLevelNumber();
  void UserReward(RewardsType reward);
  void EnablePauseBtn();
  void DisablePauseBtn();
  void EnableGamePlayPanel();
  void DisplayGamePlay();
  void EnableNextTask();
  void DisableNextTask();
  void StartTutorial();
  // A routine spread over frames: whoever starts it carries on long before the ride ends.
  Routine RideTimer();
  void HideEndPanels();

  void RetryLevelCallbackGameplay();
  void AfterHomeAd(const std::string& placement);
  void HomeBtnCallback();
  void AfterInterstitial(const std::string& placement, std::function<void()> continuation);
  void RefreshCameraTexts();

  void CollectToRevive();
  void ReviveRestore();
  void EnableFailPanel();
  Routine FailScreen();
  void RevivePlayer(float fadeTime);
  // Chooses a random power-up at once and starts it after a wait.
  Routine GrantRevivePowerUp();

  void EnableSuccessPanel();
  Routine SuccessScreen(float delay);
  void EnableBonusPanel();
  void ShowChapterChest();
  void ShowSuccessPanel();
  Routine CoinBurst();
  void PayCoins(Ref<PanelParticles> burst, int amount);
  void PlayBonusLevel();
  void LeaveChapterScreen(const std::string& choice, bool toMenu);
  void AfterLevelEndAd(const std::string& placement, std::function<void()> continuation);
  void LoadNextLevel(bool toMenu = false);
  void ReportCompleted(std::string_view panel, std::string_view action) const;
  void ReportBonus(std::string_view action) const;
  int CompletedGlobalLevel() const;

  void StartTrophyUpdate();
  void BankTrophies();
  void SetSlider();
  void OpenTrophyRoad();
  void AnimateSuccesBtns();

  // Kept so that a new task can stop the typing of the one before.
  Tween typewriter_;
};

}  // namespace game
