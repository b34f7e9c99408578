#pragma once

#include "engine/ui/canvas.h"
#include "game/ui/widgets.h"

namespace game {

/// A button of the menu that leads to one of the long game's screens, with a badge for what waits there.
class MetaButton : public Component {
 public:
  static void Describe(Schema<MetaButton>& schema);

  Ref<SceneObject> notification;
  Ref<Label> notiCount;
  Ref<Transform> Target;  ///< Where it goes when the menu steps aside.

  void ButtonAnimationOnPlayClick();

 protected:
  void ShowCount(int count);
};

/// Its bar also catches up with trophies that have not been banked.
class TrophyRoadBtn : public MetaButton {
 public:
  static void Describe(Schema<TrophyRoadBtn>& schema);

  Ref<Slider> slider;
  Ref<PanelParticles> trophyParticles;
  Ref<Transform> trophyBtnIcon;
  Ref<SceneObject> overlayForTR;

  void CheckTRStatus();
  void AnimateTrophyIconWithParticles();
  void OnFinishParticles();
  void OnClickTrophyRoadButton();

 private:
  void OnStart() override;
  void UpdateNotifications();
  void SetNotificationsOnStart();
  void SetSlider();
};

/// Counts the power-ups that the player has not looked at yet.
class AbilityBtn : public MetaButton {
 public:
  static void Describe(Schema<AbilityBtn>& schema);

  Ref<CanvasGroup> canvasComp;  ///< The button's own, off while its screen is open.

  void OnClickAbilityButton();

 private:
  void OnEnable() override;
  void OnStart() override { SetNotification(); }
  void AbilityNotification();
  void SetNotification();
};

/// Shows the stars claimed of those on offer, here and on the quests screen.
class QuestsBtn : public MetaButton {
 public:
  static void Describe(Schema<QuestsBtn>& schema);

  Ref<Slider> slider;
  Ref<Label> obtainedStars;
  Ref<Label> totalStars;

  void OnClickQuestsButton();
  void EnableNotification() { Show(notification); }
  Routine CallSetSlider(float delay);

 private:
  void OnEnable() override;
  void SetSlider();
  void SetTotalStarsValue();
  void SetObtainedStarsValue();
};

}  // namespace game
