#pragma once

#include "engine/ui/visuals/label.h"
#include "game/core/prelude.h"

namespace game {

/// The promotions' own test screen: it fetches the campaign, and shows its cards.
class testCrossPromotion : public Component {
 public:
  static void Describe(Schema<testCrossPromotion>& schema);

  Ref<Label> errorTxtLbl;
  Ref<SceneObject> showCPBtn;  ///< Green once a campaign is ready.

  void OnClickGetCampaign();
  void OnClickShowCP();

 private:
  void OnStart() override;
  void OnCPCampaignAvailable(bool status);
  void Tint(Color color);

  bool isListening_ = false;
};

}  // namespace game
