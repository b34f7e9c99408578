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

  void OnClickReviveButton();
  void OnClickReviveWithPowerUpButton();

 private:
  void OnEnable() override;
  void OnFrame(float dt) override;
  void AskFor(RewardsType reward);
  void GiveWayToFailPanel();

  float timer_ = 0;
};

}  // namespace game
