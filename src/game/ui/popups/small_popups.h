#pragma once

#include "engine/ui/controls/input_field.h"
#include "game/ui/widgets.h"

namespace game {

/// The player's name, on the menu and on the two panels behind it.
class PlayerName : public Component {
 public:
  static void Describe(Schema<PlayerName>& schema);

  Ref<InputField> playerNameInput;
  Ref<Label> displayNameText;
  Ref<Label> editProfileNameDisplay;
  Ref<Button> okBtn;
  Ref<Label> TrophyCount;
  int maxCharacterLength = 7;

  void OnNameChanged();
  void OnClickOkBtn();
  void OnClickCrossbtn();
  void OnClickEditBtn();
  void OnClickProfileCrossBtn();
  void UpdateTrophies();

 private:
  void OnEnable() override;
  void ShowName();

  std::string playerName_;
};

/// Asks for stars, and sends a happy player to the store.
class RateUsPopup : public Component {
 public:
  static void Describe(Schema<RateUsPopup>& schema);

  std::vector<Ref<Button>> starsBtn;
  std::vector<Ref<SceneObject>> stars;
  Ref<Button> rateBtn;
  Ref<Button> laterBtn;
  float openUrlDelay = 0.2f;  ///< Seconds before the store opens, longer by each star that lights.

  void OnClickRateNow();
  void OnClickLater();
  void OnClickStar(int index);
  void OnClickThanksForFeedbackOKBtn();

 private:
  void OnEnable() override;
  void OpenStore();
};

}  // namespace game
