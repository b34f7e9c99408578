#pragma once

#include "game/core/generic_singleton.h"
#include "game/ui/sound_switches.h"

namespace game {

/// The main menu, which lies over the level that is already loaded.
class MainMenuManager : public GenericSingleton<MainMenuManager>, public SoundSwitches {
 public:
  static void Describe(Schema<MainMenuManager>& schema);

  static inline RunEvent<> NameContainerClicked;

  Ref<Picture> MainMenuPanel;
  Ref<Button> playBtn;
  Ref<Button> settingsBtn;
  Ref<Button> nameBtn;
  Ref<Rect> logo;
  Ref<Rect> skinsBtn;
  Ref<Rect> noAdsBtn;
  Ref<Transform> levelSelectBtn;
  Ref<Transform> levelBtnAnimateTarget;
  Ref<SceneObject> settingPanel;
  Ref<SceneObject> revokeConsent;
  Ref<SceneObject> spinner;
  Ref<Label> buildVersion;
  Ref<SceneObject> playerNamePanel;
  Ref<SceneObject> editProfilePanel;
  Ref<SceneObject> christmasChapPopup;
  Ref<SceneObject> notNowBtn;
  Ref<SceneObject> chapterPanel;
  Ref<SceneObject> levelPanel;
  Ref<SceneObject> levelPanelBtn;  ///< Offered in test mode alone, since the picker knows no locks.
  Ref<Label> levelSelectText;

  void OnClickPlayBtn();

  /// Only takes the menu away: the caller starts the level.
  void OnPlayInstantAfterLevelScreen();

  void PlayLevel();
  void LoadGamePlay();
  void OnClickSkinBtn();
  void OnProfileBtnClick();

  void EnableChapterPanel();
  void DisableChapterPanel();
  void EnableLevelPanel();
  void DisableLevelPanel();
  void ChangeLevel(int val);

  void OpenSettings();
  void CloseSettings();
  void PrivacyPolicy();
  void MusicValueChanged();
  void SoundValueChanged();
  void RevokeConsent();
  void OnClickTestModeButton(int index);

  void ShowChristmasPopup();
  void OnClickChristmasPlay();
  void OnClickNotNowBtn();

  void OnCPCampaignAvailable(bool status);
  void ShowOverallCP();
  void OnCoinParticleSound();
  void OnGemParticleSound();

 private:
  void OnStart() override;
  void OnFrame(float dt) override;
  void OnClickPlayBtnAnimations();
  void OpenChapters();
  void ConsentCallback(int consentStatus);
  void InitSettings();
  void EnterTestMode();

  std::string typedDigits_;
  float digitsTimer_ = 0;
};

/// Relays the clip events of the child who runs off to the level.
class MainMenuEvents : public Component {
 public:
  static void Describe(Schema<MainMenuEvents>& schema);

  void OnAnimationCompleteEventHandler();
  void PlayRunSound();
};

}  // namespace game
