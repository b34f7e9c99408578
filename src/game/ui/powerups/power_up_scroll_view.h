#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "game/ui/powerups/power_up_picker.h"

namespace game {

/// The picker of the HUD: a button for each kind. With an empty stock a tap leads through a video.
class PowerUPScrollView : public PowerUpPicker {
 public:
  static void Describe(Schema<PowerUPScrollView>& schema);

  Ref<ScrollView> scrollRect;
  Template powerupButtonPrefab;  ///< Its child 1 is the icon and its child 2 the video's marker.
  Ref<Picture> scrollViewBackground;

  /// It is only as high as its buttons, since it keeps touches from the stick.
  float rowHeight = 0;
  float maxHeight = 0;

  void EnablePowerupList() override;
  void DisablePowerupList() override { Hide(scrollRect); }
  void PopulatePowerupOptions();
  void UpdateScrollViewBackground();
  void OnPowerupButtonClicked(const std::string& selectedPower, Ref<SceneObject> button);
  void GetSelectedPowerupType(const std::string& selectedPower);
  void UpdateCounterText(SceneObject& button);
  void ShowAd() { OnClickAdBtn(); }

 private:
  void ShowIfOfUse() override { SetShown(UnlockedCount() > 0, scrollRect); }
  void Refill() override;

  std::vector<Ref<SceneObject>> powerupButtons_;
  std::string selectedAdPower_ = "None";
};

}  // namespace game
