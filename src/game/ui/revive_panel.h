#pragma once

#include "game/ui/widgets.h"

namespace game {

enum class RewardsType;

/// Offers, for a few seconds, to carry on after a fail in return for a video.
class RevivePanel : public Component {
 public:
  static void Describe(Schema<RevivePanel>& schema);

  Ref<Label> counterText;
  Ref<Picture> counterFill;
  Ref<Button> ReviveWithPowerUp;
  Ref<SceneObject> levelFailPanel;
  float timer = 0;  ///< Seconds left of the offer.

  void OnClickReviveButton();
  void OnClickReviveWithPowerUpButton();

 private:
  void OnEnable() override;
  void OnFrame(float dt) override;
  void AskFor(RewardsType reward);
  void GiveWayToFailPanel();
};

}  // namespace game
