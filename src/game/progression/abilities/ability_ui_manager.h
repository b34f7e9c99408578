#pragma once

#include "game/player/powerups/power_ups.h"
#include "game/ui/widgets.h"

namespace game {

class TryItAnimations;

/// The tile of one power-up.
class AbilityItem : public Component {
 public:
  static void Describe(Schema<AbilityItem>& schema);

  static inline RunEvent<PowerUps> ItemHighlighted;

  Ref<SceneObject> Selected;
  Ref<Picture> Normal;
  Ref<Picture> ItemImage;
  Ref<Label> nameText;
  Ref<SceneObject> notification;
  Ref<SceneObject> LockedButton;

  void ItemInit(Ref<Sprite> bg, Ref<Sprite> itemSprite, PowerUps type);
  void SetState(PowerUps selected);
  void HighlightStateCheck(PowerUps type);
  void SetNotification();
  void OnClickItemButton();
  void OnClickLockedButton() { ItemHighlighted.Raise(type_); }

 private:
  PowerUps type_ = PowerUps::None;
};

/// One of the three things that a player level is about.
class PointToggle : public Component {
 public:
  void SetLabel(const std::string& txt) { Object().GetComponentInChildren<Label>(Include::Hidden)->text = txt; }
  void ToggleOn() { GetComponent<Toggle>()->SetOn(true); }
};

/// Sells experience for coins.
class AbilityUpgradePanel : public Component {
 public:
  static void Describe(Schema<AbilityUpgradePanel>& schema);

  /// With whether a level was gained.
  static inline RunEvent<bool> UpgradePanelClosed;

  Ref<Slider> XPBar;
  Ref<Label> LevelNo;
  Ref<SceneObject> pointsParent;
  Template pointsToSpawn;
  Ref<Button> upgradeBtn;
  Ref<Label> upgradeBtnCoinsVal;
  int coinsReqPerXP = -1;  ///< The economy's price if it is -1.

  void OnClickUpgradeBtn();
  void OnClickCrossBtn();
  void ToggleOnAllPoints() { LightPoints(pointsParent->ChildCount()); }

 private:
  void OnEnable() override;
  void MoveBar(int xp);
  void LightPoints(int count);

  bool gainedLevel_ = false;
};

/// The screen on which the player looks at the power-ups, picks one, and sees the player level.
class AbilityUIManager : public Component {
 public:
  static void Describe(Schema<AbilityUIManager>& schema);

  static inline RunEvent<> PanelClosed;

  Ref<Button> UpgradeBtn;
  Ref<Slider> LevelBar;
  Ref<Label> XPBarLevelNo;
  Ref<PanelParticles> upgradeParticle;
  Ref<Label> infoText;
  Ref<Button> tryItBtn;
  std::vector<Ref<Sprite>> iconBgList;  ///< Normal, then legendary.
  Template ItemToSpawn;
  Ref<SceneObject> normalabilityParent;
  Ref<SceneObject> lengendaryabilityParent;
  Ref<SceneObject> upgradePanel;
  Ref<TryItAnimations> animScript;

  void OnClickCrossBtn();
  void OnClickUpgradeBtn();
  void OnClickTryItBtn();
  void ProgressBarInit(bool playUpgradeParticle);
  void InitTryItPanel(PowerUps type);
  void AnimateFirstRow();

 private:
  void OnEnable() override;
  void Open();

  std::vector<Ref<AbilityItem>> tiles_;
  Tween pulse_;
};

}  // namespace game
