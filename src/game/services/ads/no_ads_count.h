#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/visuals/label.h"
#include "game/core/prelude.h"

namespace game {

enum class NoAdsType { Permanent, Temporary };

/// One offer of the no-ads panel: the videos watched toward it, a button for one more, and one that takes the offer.
class NoAdsCount : public Component {
 public:
  static void Describe(Schema<NoAdsCount>& schema);

  NoAdsType btnType = NoAdsType::Permanent;
  Ref<Label> adsCountText;
  Ref<Button> watchAdButton;
  Ref<Button> activateNoAdsBtn;
  int adsWatched = 0;
  bool activated = false;  ///< Its removal was granted, and has not ended.

  void UpdateNoAdsWatchCountText();
  void OnNoAdsTimeFinished();
  void OnClickNoAds();
  void OnClickActivateNoAds();
  void RemoveAdsReward();

 private:
  void OnEnable() override;
  void OnStart() override { UpdateNoAdsWatchCountText(); }
};

}  // namespace game
